// Counters read from a save may already stand at the top of the int range:
// the next count keeps them there (saved so) instead of overflowing.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "StoreFixture.h"
#include "data/MissionsManager.h"
#include "data/StatsManager.h"

namespace {

struct Counter {
    const char* name;
    std::function<int&(GameState&)> field;  // the counter in a state (live or saved)
    std::function<void()> count;            // what counts one more
};

StatsManager& Stats() { return *ProgressManager::Stats(); }
MissionsManager& Missions() { return *ProgressManager::MissionsManager(); }

class CountersAtTheTop : public StoreFixture, public ::testing::WithParamInterface<Counter> {};

TEST_P(CountersAtTheTop, StayThereAndAreSavedSo) {
    StartUp();
    GameState live;
    live.statsManager = ProgressManager::Stats();
    live.missionsManager = ProgressManager::MissionsManager();
    GetParam().field(live) = INT_MAX;
    GetParam().count();
    EXPECT_EQ(GetParam().field(live), INT_MAX);
    GetParam().count();
    EXPECT_EQ(GetParam().field(*Saved()), INT_MAX);
}

INSTANTIATE_TEST_SUITE_P(
    Counters, CountersAtTheTop,
    ::testing::Values(
        Counter{"AppLaunches", [](GameState& s) -> int& { return s.statsManager->totalAppLaunches; },
                [] { Stats().IncrementAppLaunchCount(); }},
        Counter{"RunsStarted", [](GameState& s) -> int& { return s.statsManager->totalEndlessRunsStarted; },
                [] { Stats().IncrementEndlessRunsStartedCount(); }},
        Counter{"RunsEnded", [](GameState& s) -> int& { return s.statsManager->totalEndlessRunsEnded; },
                [] { Stats().RecordEndlessRunsEnded(42.0f); }},
        // Mission 0 has no attempts limit: every run start counts one more attempt.
        Counter{"MissionAttempts",
                [](GameState& s) -> int& { return s.missionsManager->GetMissionForID(0)->attemptsCounter; },
                [] { Missions().HandleRunStart(); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
