#pragma once
// One mission: the event it counts, its target, costs and saved progress.
// Field order is the save order ("descripttion" is the saved name).
#include <memory>
#include <string>

#include "data/Cost.h"
#include "data/IParsedObject.h"
#include "data/MissionEnums.h"
#include "data/MissionEvent.h"
#include "platform/Event.h"

class Mission : public IParsedObject {
public:
    Mission() = default;
    // The tracked event and the reward are copied; the skip cost is shared.
    Mission(const MissionEvent& givenEvent, int givenID, int givenTargetCount, int givenAttemptsLimit,
            CostPtr givenSkipCost, const Cost& givenReward, std::string givenTitle, std::string givenDescription);

    // Raised when a mission becomes Completed: (mission, skipped). Not saved.
    static engine::Event<Mission&, bool> MissionCompletedEvent;

    // Progress (MissionProgress.cpp). Saving goes through the live missions manager.
    void HandleEvent(const MissionEvent& givenEvent);
    static bool MatchEvents(const MissionEvent* reference, const MissionEvent* givenEvent);
    void UpdateStatus();
    void MissionAccomplished(bool isSkipped);
    void SkipMission() { MissionAccomplished(true); }
    void ActivateMission();
    void SetRewardCollected() { status = MissionStatus::RewardCollected; }
    void MissionFailed();
    void CountAttempt();

    // Properties of the fields below.
    int ID() const { return uid; }
    const MissionEventPtr& Event() const { return trackedEvent; }
    int TotalSteps() const { return targetCount; }
    int AttemptsLimit() const { return attemptsLimit; }
    const CostPtr& SkipCost() const { return skipCost; }
    const std::string& Title() const { return title; }
    const std::string& Descripttion() const { return descripttion; }
    const CostPtr& Reward() const { return reward; }
    int StepsCompleted() const { return progressCounter; }
    MissionStatus Status() const { return status; }

    int uid = 0;
    MissionEventPtr trackedEvent;
    int targetCount = 0;
    int attemptsLimit = -1;  // -1: progress adds up over runs; 0 or more: reset at each run start
    CostPtr skipCost;
    std::string title;
    std::string descripttion;
    CostPtr reward;
    int progressCounter = 0;
    int attemptsCounter = 0;
    bool isCompletedBySkip = false;
    MissionStatus status = MissionStatus::Unstarted;
};

using MissionPtr = std::shared_ptr<Mission>;
