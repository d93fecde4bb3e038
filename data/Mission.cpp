/*
 * Builds a mission that keeps its own copies of the tracked event and the reward.
 */
#include "data/Mission.h"

#include <utility>

// The event's data is copied too, so later changes to the caller's event do not reach the mission;
// skipCost stays a shared pointer.
Mission::Mission(const MissionEvent& givenEvent, int givenID, int givenTargetCount, int givenAttemptsLimit,
                 CostPtr givenSkipCost, const Cost& givenReward, std::string givenTitle, std::string givenDescription)
    : uid(givenID),
      trackedEvent(std::make_shared<MissionEvent>(
          givenEvent.type, givenEvent.data ? std::make_shared<MissionEventData>(*givenEvent.data) : nullptr)),
      targetCount(givenTargetCount),
      attemptsLimit(givenAttemptsLimit),
      skipCost(std::move(givenSkipCost)),
      title(std::move(givenTitle)),
      descripttion(std::move(givenDescription)),
      reward(std::make_shared<const Cost>(givenReward)) {}
