#pragma once
// Lifetime statistics; every change saves the game state. The live object is
// ProgressManager::Stats(). Field order is the save order.
#include <memory>

class StatsManager : public std::enable_shared_from_this<StatsManager> {
public:
    int scoreMultiplier = 1;
    int localHighscore = 0;
    int totalDistanceCovered = 0;
    int totalAppLaunches = 0;
    int totalEndlessRunsStarted = 0;
    int totalEndlessRunsEnded = 0;
    float averageEndlessRunDuration = 0;  // seconds
    int totalRacesStarted = 0;
    int totalRacesEnded = 0;
    int totalInAppPurchases = 0;
    int totalAdsViewed = 0;

    int ScoreMultiplier() const { return scoreMultiplier; }
    int LocalHighscore() const { return localHighscore; }
    int TotalEndlessRunsStarted() const { return totalEndlessRunsStarted; }
    int TotalEndlessRunsEnded() const { return totalEndlessRunsEnded; }
    float AverageEndlessRunDuration() const { return averageEndlessRunDuration; }
    int TotalAdsViewed() const { return totalAdsViewed; }

    // Copies all eleven fields.
    void Initialize(const StatsManager& givenStatsManager);
    void SaveCurrentStateToDisk();
    void SetNewHighscore(int newHighscore);
    // Stores the distance of the last ended run (negative reads as 0).
    void AddToDistanceCovered(int givenDeltaDistance);
    void IncrementEndlessRunsStartedCount();
    void RecordEndlessRunsEnded(float runDuration);
    // Saves, then raises "app_launch".
    void IncrementAppLaunchCount();

    static std::shared_ptr<StatsManager> GetDefaultValueObject();
};

using StatsManagerPtr = std::shared_ptr<StatsManager>;
