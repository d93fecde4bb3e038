/*
 * Runs the life of missions from activation to payment. Events and run starts are passed to the
 * missions on the panels, which count for themselves; collecting a reward then marks a mission as
 * done, and RemoveAndReplaceFinishedMission frees its slot for the next one. Both lists share the
 * same Mission objects, so a change made through a panel is also seen in the full list. Missions
 * leave the panels but stay in the full list, whose size supplies the next generated id.
 */
#include "data/MissionsManager.h"

#include <string>
#include <utility>

#include "data/GameItemsCatalogue.h"
#include "data/GameState.h"
#include "data/GameStateManager.h"
#include "data/InventoryManager.h"
#include "data/MissionGenerator.h"
#include "menus/TutorialManager.h"
#include "platform/DebugLog.h"
#include "run/GameController.h"
#include "services/AnalyticsManager.h"

// A linear search over the full list, so it also finds missions that have left the panels; null if
// the id is unknown.
MissionPtr MissionsManager::GetMissionForID(int givenID) const {
    for (const auto& mission : allMissions)
        if (mission && mission->uid == givenID) return mission;
    return nullptr;
}

void MissionsManager::HandleEvent(const MissionEvent& givenEvent) {
    // A copy: completion handlers may change the panels.
    const std::vector<MissionPtr> panels = activeMissions;
    // Missions that are completed but still on a panel are passed over by Mission::HandleEvent,
    // which checks the status.
    for (const auto& mission : panels)
        if (mission) mission->HandleEvent(givenEvent);
    if (const auto& state = GameStateManager::CurrentState()) {
        // The lock yields null when this manager is not owned by a shared_ptr; the state then
        // keeps the manager it has.
        if (auto self = weak_from_this().lock()) state->missionsManager = self;
    }
}

void MissionsManager::HandleRunStart() {
    const std::vector<MissionPtr> panels = activeMissions;
    for (const auto& mission : panels) {
        if (!mission) continue;
        // For a mission with limit 1, the attempt is counted and MissionFailed then clears both
        // counters, so the run starts from 0. With limit -1 the progress is kept and only the
        // attempt count rises.
        mission->CountAttempt();
        if (mission->attemptsLimit >= 0 && mission->status == MissionStatus::Active) mission->MissionFailed();
    }
    SaveMissionsProgressToDisk();
}

void MissionsManager::CollectReward(const MissionPtr& givenMission) {
    if (givenMission) CollectReward(givenMission->uid);
}

void MissionsManager::CollectReward(int givenMissionID) {
    const MissionPtr mission = GetMissionForID(givenMissionID);
    // Only a Completed mission pays. As the status moves on before the wallet is touched, a second
    // call for the same id stops here.
    if (!mission || mission->status != MissionStatus::Completed) return;
    mission->SetRewardCollected();
    const Cost reward = mission->reward ? *mission->reward : Cost(0, CurrencyType::Standard);
    if (const auto& wallet = InventoryManager::Currencies()) wallet->Add(reward);
    // The tutorial moves on only from the stage that waits for this reward; at other stages
    // collecting leaves it as it is.
    if (GameController::instance && GameController::instance->tutorialManager &&
        GameController::instance->tutorialManager->GetTutorialStage() == TutorialStage::CompleteMission)
        GameController::instance->tutorialManager->SetTutorialStage(TutorialStage::UpgradeCollection);
    if (AnalyticsManager::instance)
        AnalyticsManager::instance->LogCustomEvent(
            "mission_reward_collected", {{"mission_id", std::to_string(mission->uid)},
                                         {"reward_amount", reward.Amount()},
                                         {"reward_currency", std::string(CurrencyTypeName(reward.Currency()))}});
    SaveMissionsProgressToDisk();
}

bool MissionsManager::SkipMission(const MissionPtr& givenMission) {
    if (!givenMission) return false;
    // Looked up by uid so that the change reaches this manager's own object, even if the caller
    // holds a different one with the same id.
    const MissionPtr mission = GetMissionForID(givenMission->uid);
    if (!mission) {
        engine::DebugLog::Error("MissionsManager.SkipMission: no mission with uid " +
                                std::to_string(givenMission->uid));
        return false;
    }
    const auto& wallet = InventoryManager::Currencies();
    // A mission without a skip cost is priced at 0.
    const Cost skipCost = mission->skipCost ? *mission->skipCost : Cost(0, CurrencyType::Standard);
    if (!wallet || !wallet->CanAfford(skipCost)) return false;
    mission->SkipMission();
    wallet->Deduct(skipCost);
    if (AnalyticsManager::instance)
        AnalyticsManager::instance->LogCustomEvent(
            "mission_skipped", {{"mission_id", std::to_string(mission->uid)},
                                {"cost_amount", skipCost.Amount()},
                                {"cost_currency", std::string(CurrencyTypeName(skipCost.Currency()))}});
    return true;
}

// The freed index is handed on so the new mission takes the same slot: with panels A, B, C,
// removing B gives A, C and inserting at 1 gives A, N, C. Returns null if no mission was removed.
MissionPtr MissionsManager::RemoveAndReplaceFinishedMission(int finishedMissionID) {
    MissionPtr next;
    const int index = RemoveFinishedMission(finishedMissionID);
    if (index >= 0) next = ActivateNextMission(index);
    SaveMissionsProgressToDisk();
    return next;
}

int MissionsManager::RemoveFinishedMission(int givenMissionID) {
    for (std::size_t i = 0; i < activeMissions.size(); ++i) {
        const auto& mission = activeMissions[i];
        // The reward must have been collected first; a mission that is merely Completed keeps its
        // panel.
        if (mission && mission->uid == givenMissionID && mission->status == MissionStatus::RewardCollected) {
            activeMissions.erase(activeMissions.begin() + static_cast<std::ptrdiff_t>(i));
            // Returns at once, because erase invalidates the reference to the element.
            return static_cast<int>(i);
        }
    }
    return -1;
}

MissionPtr MissionsManager::ActivateNextMission(int givenOrderIndex) {
    if (static_cast<int>(activeMissions.size()) >= simultaneouslyActiveMissions) return nullptr;
    MissionPtr next;
    // Takes the first unstarted mission in list order, so the presets are used up before new ones
    // are generated.
    for (const auto& mission : allMissions) {
        if (mission && mission->status == MissionStatus::Unstarted) {
            next = mission;
            break;
        }
    }
    if (!next) {
        // The list size serves as the serial number and uid. With presets numbered 0 to 48 the
        // size is 49, the first free id, and each push_back moves it on by one.
        next = MissionGenerator::SharedInstance().GenerateMission(static_cast<int>(allMissions.size()));
        allMissions.push_back(next);
    }
    next->ActivateMission();
    // An index equal to the size is left to push_back, which also covers a freed last slot: after
    // removing index 2 of three, the new mission lands at 2 again.
    if (givenOrderIndex >= 0 && givenOrderIndex < static_cast<int>(activeMissions.size()))
        activeMissions.insert(activeMissions.begin() + givenOrderIndex, next);
    else activeMissions.push_back(next);
    return next;
}

void MissionsManager::SaveMissionsProgressToDisk() {
    if (const auto& state = GameStateManager::CurrentState()) {
        // The state is pointed at this manager before saving, so that the save is made with these
        // missions.
        if (auto self = weak_from_this().lock()) state->missionsManager = self;
    }
    GameStateManager::SaveCurrentState();
}

void MissionsManager::Initialize(const MissionsManager& givenManager) { Initialize(givenManager.allMissions); }

void MissionsManager::Initialize(const std::vector<MissionPtr>& givenMissionsList) {
    allMissions = givenMissionsList;
    activeMissions.clear();
    // The panels are rebuilt from the statuses, in list order rather than earlier panel order.
    // Completed missions are included because their reward is still to be collected.
    for (const auto& mission : allMissions) {
        if (mission && (mission->status == MissionStatus::Active || mission->status == MissionStatus::Completed))
            activeMissions.push_back(mission);
    }
}

std::shared_ptr<MissionsManager> MissionsManager::GetDefaultValueObject() {
    auto manager = std::make_shared<MissionsManager>();
    manager->Initialize(GameItemsCatalogue::Missions());
    // The index -1 appends, so the panels show the first three unstarted missions in list order.
    for (int i = 0; i < 3; ++i) manager->ActivateNextMission(-1);
    return manager;
}
