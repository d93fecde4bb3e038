// GameplayManager: missions during a run. A row's claim (or paid skip)
// collects the mission's reward, replaces the mission in its slot and plays
// the row's slide out and back in with the next mission.
#include "data/Mission.h"
#include "data/MissionsManager.h"
#include "data/ProgressManager.h"
#include "run/GameplayManager.h"
#include "run_screens/IngameMenuController.h"
#include "run_screens/MissionPanelSetter.h"

// The handler captures this, so the subscription is kept for OnDisable to cancel; a completion
// event after that must not reach this object.
void GameplayManager::OnEnable() {
    missionCompletedSubscription = Mission::MissionCompletedEvent.Subscribe(
        [this](Mission& mission, bool skipped) { HandleMissionCompletion(mission, skipped); });
}

void GameplayManager::OnDisable() { Mission::MissionCompletedEvent.Unsubscribe(missionCompletedSubscription); }

void GameplayManager::HandleMissionCompletion(Mission&, bool) {}

void GameplayManager::ClaimButton(MissionPanelSetter* row) { ClaimMission(row); }

void GameplayManager::ClaimMission(MissionPanelSetter* row) {
    if (!row) return;
    StartSequence(StartNextMissionAnimation(row), "StartNextMissionAnimation");
}

// A row that can't be skipped only brings up the not-enough-currency notice. SkipMission must
// succeed before the row animates; from there a skip runs the same sequence as a claim.
void GameplayManager::SkipButton(MissionPanelSetter* row) {
    if (!row) return;
    if (!row->GetCanSkip()) {
        if (ingameMenuController) ingameMenuController->SetNotEnoughCurrency(true);
        return;
    }
    const auto& missions = ProgressManager::MissionsManager();
    if (!missions || !missions->SkipMission(row->AssociatedMission())) return;
    StartSequence(StartNextMissionAnimation(row), "StartNextMissionAnimation");
}

// The row is held as a Ref and tested again after the waits, since it can go away while the
// coroutine is suspended. Without a mission or a missions manager nothing is collected or
// animated.
engine::Sequence GameplayManager::StartNextMissionAnimation(engine::Ref<MissionPanelSetter> row) {
    const MissionPtr mission = row ? row->AssociatedMission() : nullptr;
    const auto& missions = ProgressManager::MissionsManager();
    if (!mission || !missions) co_return;
    missions->CollectReward(mission);
    if (ingameMenuController) ingameMenuController->UpdateMissionPanels();
    // The panels are not refreshed right after this replacement, so the row slides out before the
    // refresh below brings in the next mission.
    missions->RemoveAndReplaceFinishedMission(mission->uid);
    if (!row) co_return;
    row->StartAnimation(true);
    // The wait ends when panelAnimating is cleared from outside this coroutine. It also ends if
    // the row is gone or inactive, so a menu closed in mid-slide doesn't hold the sequence
    // forever.
    panelAnimating = true;
    while (panelAnimating && row && row->sceneObject().activeInHierarchy()) co_await engine::EndOfFrame{};
    if (!row) co_return;
    if (ingameMenuController) ingameMenuController->UpdateMissionPanels();
    row->StartAnimation(false);
    panelAnimating = true;
    while (panelAnimating && row && row->sceneObject().activeInHierarchy()) co_await engine::EndOfFrame{};
}
