/*
 * Calls the live statistics object's recording methods and checks the value in memory, the copy in
 * the saved state, and, for launches, the analytics lines. The tests wrap a call in Saves to learn
 * whether it caused a save, then read the stored result through Saved(). Set-up starts the store
 * before each test, so the object behind Stats() exists by the time a test body runs.
 */
#include <gtest/gtest.h>

#include "StoreFixture.h"

namespace {

using json = nlohmann::ordered_json;

class StoreStatsManagerTest : public StoreFixture {
protected:
    void SetUp() override {
        // The capture is cleared last, so that whatever start-up logged does not count among a
        // test's own analytics lines.
        StoreFixture::SetUp();
        StartUp();
        AnalyticsCapture::Clear();
    }
    // Asks for the object on each call instead of keeping a reference, so a test still reaches the
    // current one after Restart().
    static StatsManager& Stats() { return *ProgressManager::Stats(); }
};

TEST_F(StoreStatsManagerTest, AFreshInstallReadsMultiplierOneAndZeroes) {
    EXPECT_EQ(Stats().ScoreMultiplier(), 1);
    EXPECT_EQ(Stats().LocalHighscore(), 0);
    EXPECT_EQ(Stats().totalDistanceCovered, 0);
    EXPECT_EQ(Stats().totalAppLaunches, 0);
    EXPECT_EQ(Stats().TotalEndlessRunsStarted(), 0);
    EXPECT_EQ(Stats().TotalEndlessRunsEnded(), 0);
    EXPECT_EQ(Stats().AverageEndlessRunDuration(), 0.0f);
    EXPECT_EQ(Stats().TotalAdsViewed(), 0);
    EXPECT_EQ(ProgressManager::TotalDistanceToNextSportsCar(), 500.0f);
}

TEST_F(StoreStatsManagerTest, OnlyAHigherScoreReplacesTheHighscore) {
    EXPECT_TRUE(Saves([] { Stats().SetNewHighscore(1500); }));
    EXPECT_EQ(Saved()->statsManager->LocalHighscore(), 1500);
    EXPECT_FALSE(Saves([] { Stats().SetNewHighscore(1500); })) << "an equal score neither replaces nor saves";
    EXPECT_FALSE(Saves([] { Stats().SetNewHighscore(900); }));
    EXPECT_EQ(Stats().LocalHighscore(), 1500);
}

TEST_F(StoreStatsManagerTest, EndedRunsKeepARunningMean) {
    EXPECT_TRUE(Saves([] { Stats().RecordEndlessRunsEnded(60.0f); }));
    // The second run moves the mean from 60 to (60 + 90) / 2 = 75.
    Stats().RecordEndlessRunsEnded(90.0f);
    EXPECT_EQ(Stats().TotalEndlessRunsEnded(), 2);
    EXPECT_FLOAT_EQ(Stats().AverageEndlessRunDuration(), 75.0f);
    EXPECT_FLOAT_EQ(Saved()->statsManager->AverageEndlessRunDuration(), 75.0f);
}

TEST_F(StoreStatsManagerTest, DistanceHoldsTheLastEndedRun) {
    Stats().AddToDistanceCovered(3000);
    // The later distance replaces the earlier one: after 3000 and then 1200 the total reads 1200,
    // not 4200.
    EXPECT_TRUE(Saves([] { Stats().AddToDistanceCovered(1200); }));
    EXPECT_EQ(Stats().totalDistanceCovered, 1200);
    EXPECT_EQ(Saved()->statsManager->totalDistanceCovered, 1200);
    // A negative distance is stored as 0, and the earlier 1200 is not kept.
    Stats().AddToDistanceCovered(-5);
    EXPECT_EQ(Stats().totalDistanceCovered, 0);
}

TEST_F(StoreStatsManagerTest, RunsStartedAreCountedAndSaved) {
    EXPECT_TRUE(Saves([] { Stats().IncrementEndlessRunsStartedCount(); }));
    EXPECT_EQ(Saved()->statsManager->TotalEndlessRunsStarted(), 1);
}

TEST_F(StoreStatsManagerTest, TheFirstLaunchLogsLaunchCountOne) {
    EXPECT_TRUE(Saves([] { Stats().IncrementAppLaunchCount(); }));
    Stats().IncrementAppLaunchCount();
    auto lines = AnalyticsCapture::EngineLines("app_launch");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(AnalyticsCapture::Values(lines[0]), (json{{"launch_count", 1}}));
    EXPECT_EQ(AnalyticsCapture::Values(lines[1]), (json{{"launch_count", 2}}));
    EXPECT_EQ(AnalyticsCapture::Mobile()[0]["params"][0]["type"], "int64");
    // The count of 2 has to come back from the save here, not from the object that was
    // incremented.
    Restart();
    EXPECT_EQ(Stats().totalAppLaunches, 2);
}

TEST_F(StoreStatsManagerTest, TheLiveStatisticsAreACopyUntilTheFirstChange) {
    // Compares pointers, not contents: the two differ until a change is recorded, after which the
    // current state refers to the live object itself.
    EXPECT_NE(GameStateManager::CurrentState()->statsManager, ProgressManager::Stats());
    Stats().IncrementEndlessRunsStartedCount();
    EXPECT_EQ(GameStateManager::CurrentState()->statsManager, ProgressManager::Stats());
}

}  // namespace
