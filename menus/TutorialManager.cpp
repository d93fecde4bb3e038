/*
 * Loads the saved tutorial stage at creation, or sets up a first launch, and stores and reports
 * later changes.
 */
#include "menus/TutorialManager.h"

#include "data/PlayerProfile.h"
#include "platform/DebugLog.h"
#include "platform/PreferenceStore.h"
#include "platform/SceneObject.h"
#include "run/GameController.h"
#include "services/AnalyticsManager.h"
#include "services/CustomAnalyticsEvent.h"

void TutorialManager::OnCreate() {
    profile = GetComponent<PlayerProfile>();
    // The presence of the key, not its value, tells a first launch from a later one.
    if (engine::PreferenceStore::HasKey(kStagePreference)) {
        tutorialStage = static_cast<TutorialStage>(engine::PreferenceStore::GetInt(kStagePreference));
    } else {
        engine::PreferenceStore::SetInt(kStagePreference, 0);
        if (profile) profile->SetPPForFirstLaunch();
        // tutorialStage already starts as ShowStory, so this stores the stage without raising the
        // event.
        SetTutorialStage(TutorialStage::ShowStory);
    }
    if (GameController::instance) GameController::instance->CallAdPluginManagerInit();
}

void TutorialManager::SetTutorialStage(TutorialStage stage) {
    // Compared before the assignment below, or no change would be seen.
    if (stage != tutorialStage && AnalyticsManager::instance)
        AnalyticsManager::instance->LogCustomEvent(ToString(CustomAnalyticsEvent::tutorial_stage_started),
                                                   {{"stage", TutorialStageName(stage)}});
    tutorialStage = stage;
    engine::DebugLog::Info("Tutorial stage: " + TutorialStageName(stage));
    engine::PreferenceStore::SetInt(kStagePreference, static_cast<int>(stage));
}
