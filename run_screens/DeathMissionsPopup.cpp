/*
 * Fills up to three mission rows and shows either the Continue or the Back button. SetScreen does
 * both, and fromDeathScreen has to be set before it because the choice of button is made there.
 */
#include "run_screens/DeathMissionsPopup.h"

#include "data/ProgressManager.h"
#include "platform/SceneObject.h"
#include "run/GameplayManager.h"
#include "run_screens/MissionPanelSetter.h"
#include "run_screens/ScreenChildren.h"

void DeathMissionsPopup::VisitFields(engine::FieldVisitor& v) {
    v.Field("missionPanels", missionPanels);
    v.Field("fromDeathScreen", fromDeathScreen);
}

void DeathMissionsPopup::SetScreen() {
    SetMissionData();
    const engine::Vector3 shown = engine::Vector3::One();
    // A button is hidden by scaling it to zero, so its object stays active; exactly one of the two
    // gets full scale.
    const engine::Vector3 hidden{0, 0, 0};
    ScreenChildren::SetLocalScale(sceneObject(), "Continue", fromDeathScreen ? hidden : shown);
    ScreenChildren::SetLocalScale(sceneObject(), "Back", fromDeathScreen ? shown : hidden);
}

void DeathMissionsPopup::SetMissionData() {
    // During a run that was not started from the menu the rows are left as they are.
    if (GameplayManager::instance && !GameplayManager::instance->GetStartedFromMenu()) return;
    const auto& missions = ProgressManager::MissionsManager();
    for (std::size_t i = 0; i < missionPanels.size() && i < 3; ++i) {
        MissionPtr mission;
        if (missions && i < missions->ActiveMissions().size()) mission = missions->ActiveMissions()[i];
        if (!missionPanels[i]) continue;
        // A row beyond the end of the active list is still called, with an empty mission, so it
        // does not silently keep what it showed before.
        if (MissionPanelSetter* row = missionPanels[i]->sceneObject().GetComponent<MissionPanelSetter>())
            row->SetMission(mission, true);
    }
}
