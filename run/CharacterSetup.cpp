// Character: dressing the run's skin and counting the run's start.
#include <string>

#include "data/ProgressManager.h"
#include "data/StatsManager.h"
#include "menus/DisplayCharacterController.h"
#include "platform/SceneObject.h"
#include "platform/render/Animator.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Templates.h"
#include "run/Character.h"
#include "run/CharacterAnimation.h"
#include "run/CharacterSkin.h"
#include "services/AnalyticsManager.h"
#include "services/CustomAnalyticsEvent.h"

void Character::OnStart() {
    // Must be found before the skin is made, because the new skin's animator is handed to it
    // there.
    characterAnimation = GetComponent<CharacterAnimation>();
    currentCharacterSkin = CharacterSkinType::Ferrow1;
    InstantiateCurrentCharacterSkin();
    lasso = transform().Find("Lasso");
    DisableLasso();
}

// Makes the first template whose tag matches the current skin type, then dresses it, counts the
// run and logs its start. With no matching template there is no skin, and the run is neither
// counted nor logged here.
void Character::InstantiateCurrentCharacterSkin() {
    for (const engine::TemplateRef& skinTemplate : allCharacters) {
        // The tag is read from the template itself, so skins of other types are skipped without
        // being instantiated.
        const CharacterSkin* tag = engine::Templates::Get(skinTemplate.name).GetComponent<CharacterSkin>();
        if (!tag || tag->GetCharacterSkinType() != currentCharacterSkin) continue;
        engine::SceneObject* skin = engine::Instantiate(skinTemplate, &transform());
        if (!skin) return;
        skinInstance = skin;
        skin->transform().SetLocalPosition(engine::Vector3::Zero());
        skin->transform().SetLocalRotation(engine::Quaternion::Identity());
        // A skin without an animator passes null, which SetAnimator accepts; later triggers then
        // do nothing.
        if (characterAnimation) characterAnimation->SetAnimator(skin->GetComponentInChildren<engine::Animator>(true));
        DisplayCharacterController* dress = skin->GetComponent<DisplayCharacterController>();
        // Leaving here keeps the skin but skips both the run count and the analytics event, which
        // needs the equipped item ids.
        if (!dress) return;
        dress->UpdateCharacterForMainMenu();
        const auto& stats = ProgressManager::Stats();
        // Counted before the event is built, so total_runs_started is read after this run has been
        // added. Without stats the event reports 0.
        if (stats) stats->IncrementEndlessRunsStartedCount();
        if (AnalyticsManager::instance) {
            AnalyticsEventData data;
            data.emplace_back("costume_top_id", std::to_string(dress->EquippedTop()));
            data.emplace_back("costume_bottom_id", std::to_string(dress->EquippedBottom()));
            data.emplace_back("costume_footwear_id", std::to_string(dress->EquippedShoes()));
            data.emplace_back("costume_accessory_id", std::to_string(dress->EquippedAccessory()));
            data.emplace_back("total_runs_started", stats ? stats->TotalEndlessRunsStarted() : 0);
            AnalyticsManager::instance->LogCustomEvent(ToString(CustomAnalyticsEvent::gameplay_run_started),
                                                       std::move(data));
        }
        // Stops at the first match; a second template with the same type would otherwise add
        // another skin and count the run twice.
        return;
    }
}
