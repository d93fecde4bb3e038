/*
 * Writes a rarity heading as one joined text and switches its decoration on or off.
 */
#include "menus/CollectionTypeHeadingSetter.h"

#include "data/Localization.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void CollectionTypeHeadingSetter::VisitFields(engine::FieldVisitor& v) {
    v.Field("rarityText", rarityText);
    v.Field("countText", countText);
    v.Field("strikeSprite", strikeSprite);
}

void CollectionTypeHeadingSetter::OnCreate() {
    // Loads the string table only if nobody has yet.
    if (!Localization::GetInitCalled()) Localization::Init();
}

void CollectionTypeHeadingSetter::SetHeaderProperties(const std::string& rarity, const std::string& count,
                                                      const std::string& sprite, bool strikeEnable) {
    // "Common" and "(2/5)" give "Common (2/5)"; two empty strings leave a single space.
    if (rarityText) rarityText->text = rarity + " " + count;
    if (!strikeSprite) return;
    strikeSprite->sceneObject().SetActive(strikeEnable);
    // A hidden decoration keeps its previous sprite.
    if (strikeEnable) strikeSprite->sprite = sprite;
}
