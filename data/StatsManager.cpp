/*
 * Keeps the lifetime figures and saves the game state whenever one is recorded. Initialize fills
 * the live object from the loaded one without saving; the first save then puts the live object
 * into the current state, so later saves write its figures.
 */
#include "data/StatsManager.h"

#include "data/GameState.h"
#include "data/GameStateManager.h"
#include "data/SaturatedInt.h"
#include "services/AnalyticsManager.h"

void StatsManager::Initialize(const StatsManager& given) {
    // Copied field by field, so a new field must be added here or it restarts from its default at
    // each start-up.
    scoreMultiplier = given.scoreMultiplier;
    localHighscore = given.localHighscore;
    totalDistanceCovered = given.totalDistanceCovered;
    totalAppLaunches = given.totalAppLaunches;
    totalEndlessRunsStarted = given.totalEndlessRunsStarted;
    totalEndlessRunsEnded = given.totalEndlessRunsEnded;
    averageEndlessRunDuration = given.averageEndlessRunDuration;
    totalRacesStarted = given.totalRacesStarted;
    totalRacesEnded = given.totalRacesEnded;
    totalInAppPurchases = given.totalInAppPurchases;
    totalAdsViewed = given.totalAdsViewed;
}

void StatsManager::SaveCurrentStateToDisk() {
    if (const auto& state = GameStateManager::CurrentState()) {
        // Empty unless a shared_ptr owns this object; the state then keeps the statistics it had.
        if (auto self = weak_from_this().lock()) state->statsManager = self;
    }
    GameStateManager::SaveCurrentState();
}

void StatsManager::SetNewHighscore(int newHighscore) {
    // An equal or lower score returns early and costs no save.
    if (localHighscore >= newHighscore) return;
    localHighscore = newHighscore;
    SaveCurrentStateToDisk();
}

void StatsManager::AddToDistanceCovered(int givenDeltaDistance) {
    totalDistanceCovered = givenDeltaDistance < 0 ? 0 : givenDeltaDistance;
    SaveCurrentStateToDisk();
}

void StatsManager::IncrementEndlessRunsStartedCount() {
    totalEndlessRunsStarted = SaturatingAdd(totalEndlessRunsStarted, 1);
    SaveCurrentStateToDisk();
}

void StatsManager::RecordEndlessRunsEnded(float runDuration) {
    // The mean needs the count from before this run, so the increment comes last. Two runs
    // averaging 30 s and a third of 60 s give (2 * 30 + 60) / 3 = 40.
    const float n = static_cast<float>(totalEndlessRunsEnded);
    averageEndlessRunDuration = (n * averageEndlessRunDuration + runDuration) / (n + 1.0f);
    totalEndlessRunsEnded = SaturatingAdd(totalEndlessRunsEnded, 1);
    SaveCurrentStateToDisk();
}

void StatsManager::IncrementAppLaunchCount() {
    totalAppLaunches = SaturatingAdd(totalAppLaunches, 1);
    SaveCurrentStateToDisk();
    // The count is already raised, so the event includes this launch.
    if (AnalyticsManager::instance)
        AnalyticsManager::instance->LogCustomEvent("app_launch", {{"launch_count", totalAppLaunches}});
}

std::shared_ptr<StatsManager> StatsManager::GetDefaultValueObject() { return std::make_shared<StatsManager>(); }
