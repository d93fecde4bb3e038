#include "run_screens/DeathMissionsPopup.h"

#include "data/ProgressManager.h"
#include "platform/SceneObject.h"
#include "run/GameplayManager.h"
#include "run_screens/ScreenChildren.h"
#if __has_include("run_screens/MissionPanelSetter.h")
#include "run_screens/MissionPanelSetter.h"
#define HH_HAVE_MISSION_ROWS 1
#endif

namespace {
template <class R> void FillRow([[maybe_unused]] R* row, [[maybe_unused]] const MissionPtr& mission) {
    if constexpr (requires { row->SetMission(mission, true); })
        if (row) row->SetMission(mission, true);
}
}  // namespace

void DeathMissionsPopup::VisitFields(engine::FieldVisitor& v) {
    v.Field("missionPanels", missionPanels);
    v.Field("fromDeathScreen", fromDeathScreen);
}

void DeathMissionsPopup::SetScreen() {
    SetMissionData();
    const engine::Vector3 shown = engine::Vector3::One();
    const engine::Vector3 hidden{0, 0, 0};
    ScreenChildren::SetLocalScale(sceneObject(), "Continue", fromDeathScreen ? hidden : shown);
    ScreenChildren::SetLocalScale(sceneObject(), "Back", fromDeathScreen ? shown : hidden);
}

void DeathMissionsPopup::SetMissionData() {
    if (GameplayManager::instance && !GameplayManager::instance->GetStartedFromMenu()) return;
    const auto& missions = ProgressManager::MissionsManager();
    for (std::size_t i = 0; i < missionPanels.size() && i < 3; ++i) {
        MissionPtr mission;
        if (missions && i < missions->ActiveMissions().size()) mission = missions->ActiveMissions()[i];
#ifdef HH_HAVE_MISSION_ROWS
        if (missionPanels[i]) FillRow(missionPanels[i]->sceneObject().GetComponent<MissionPanelSetter>(), mission);
#endif
    }
}
