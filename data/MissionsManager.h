#pragma once
// All missions (presets in table order, then generated ones) and the active
// ones on the panels, in panel order. The live manager is
// ProgressManager::MissionsManager(). Main thread only; handlers of
// Mission::MissionCompletedEvent run inside HandleEvent, SkipMission and the
// completion test, before the save.
#include <memory>
#include <vector>

#include "data/Mission.h"
#include "data/MissionEvent.h"

class MissionsManager : public std::enable_shared_from_this<MissionsManager> {
public:
    static constexpr int kSimultaneouslyActiveMissions = 3;

    std::vector<MissionPtr> allMissions;
    std::vector<MissionPtr> activeMissions;
    int simultaneouslyActiveMissions = kSimultaneouslyActiveMissions;

    const std::vector<MissionPtr>& ActiveMissions() const { return activeMissions; }
    MissionPtr GetMissionForID(int givenID) const;

    // Offers the event to every active mission; not saved until the next save.
    void HandleEvent(const MissionEvent& givenEvent);
    // The run-start bookkeeping of the active missions; saves.
    void HandleRunStart();
    void CollectReward(const MissionPtr& givenMission);
    void CollectReward(int givenMissionID);
    // Pays the skip cost and completes the mission; false when nothing was done.
    bool SkipMission(const MissionPtr& givenMission);
    // Moves a collected mission off its panel and fills the slot; saves.
    MissionPtr RemoveAndReplaceFinishedMission(int finishedMissionID);
    int RemoveFinishedMission(int givenMissionID);
    // Takes the next mission into a slot (inserted at the index when valid); does not save.
    MissionPtr ActivateNextMission(int givenOrderIndex);
    void SaveMissionsProgressToDisk();

    void Initialize(const MissionsManager& givenManager);
    void Initialize(const std::vector<MissionPtr>& givenMissionsList);

    static std::shared_ptr<MissionsManager> GetDefaultValueObject();
};

using MissionsManagerPtr = std::shared_ptr<MissionsManager>;
