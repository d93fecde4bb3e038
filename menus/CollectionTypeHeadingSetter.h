#pragma once
// A rarity heading of the garage list: the group's name and its revealed
// count ("Common (2/5)") beside a decoration image. The garage writes it
// every frame while shown. Main loop only.
#include <string>

#include "platform/Component.h"
#include "platform/FieldVisitor.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class CollectionTypeHeadingSetter : public engine::Component {
public:
    engine::ObjectRef<engine::Text> rarityText;
    engine::ObjectRef<engine::Text> countText;  // not written
    engine::ObjectRef<engine::Image> strikeSprite;

    void VisitFields(engine::FieldVisitor& v) override;

    // rarityText := rarity + " " + count; the decoration shows the sprite when
    // strikeEnable, and is switched off otherwise.
    void SetHeaderProperties(const std::string& rarity, const std::string& count, const std::string& sprite,
                             bool strikeEnable);

protected:
    void OnCreate() override;
};
