/*
 * Turns what happens in a run into mission events. Most operations end in Send, which rewrites one
 * shared event object and passes it to the live missions, if there are any. Three pairs of a flag
 * and a duration time the chase and the two kinds of ride: the mount and chase operations set the
 * flags, and AdvanceTimers adds the frame time and reports full seconds. RunStarted puts these
 * timers into their starting state, and RunEnded also feeds the run statistics and the analytics.
 */
#include "data/IngameTracker.h"

#include <cmath>

#include "data/MissionsManager.h"
#include "data/ProgressManager.h"
#include "data/StatsManager.h"
#include "platform/Time.h"
#include "run/GameplayManager.h"
#include "services/AnalyticsManager.h"

// Static, so all trackers share it; its contents describe only the latest Send.
MissionEventPtr IngameTracker::reusableEvent;

// Also reached from AdvanceTimers and Send, so an operation called before OnStart still finds an
// event to fill.
void IngameTracker::Initialize() {
    reusableEvent = std::make_shared<MissionEvent>(MissionEventType::Unspecified, std::make_shared<MissionEventData>());
    isInitialized = true;
}

void IngameTracker::OnStart() {
    if (!isInitialized) Initialize();
}

void IngameTracker::OnUpdate() {
    // Only an existing, paused run stops the clock; with no run manager the timers still advance.
    GameplayManager* run = GameplayManager::instance.Get();
    if (run && run->gamePaused) return;
    AdvanceTimers(engine::Time::DeltaTime());
}

int IngameTracker::Accumulate(bool running, float& duration, float dt) {
    if (!running) return 0;
    duration += dt;
    if (duration < 1) return 0;
    const int whole = static_cast<int>(std::floor(duration));
    duration -= static_cast<float>(whole);
    return whole;
}

void IngameTracker::AdvanceTimers(float dt) {
    if (!isInitialized) Initialize();
    // Zero means nothing to report, so no event is sent. A long frame gives a single event: from
    // an empty timer, 2.5 seconds send one event with the value 2.
    if (int n = Accumulate(isCopChaseInProgress, copChaseDuration, dt)) SendCopChaseDurationEvent(n);
    if (int n = Accumulate(isNormalCarJackInProgress, normalCarJackDuration, dt)) SendNormalCarJackDurationEvent(n);
    if (int n = Accumulate(isSportsCarJackInProgress, sportsCarJackDuration, dt)) SendSportsCarJackDurationEvent(n);
}

// The event is reused, so type, data type, id and value are all written on each call; skipping one
// would leak it from the previous event. An empty id or value therefore clears the old one.
void IngameTracker::Send(MissionEventType type, MissionEventDataType dataType, std::optional<int> id,
                         std::optional<int> value) {
    // The event is a public static, so this tracker's flag alone does not prove that it and its
    // data exist.
    if (!isInitialized || !reusableEvent || !reusableEvent->data) Initialize();
    reusableEvent->SetType(type);
    reusableEvent->data->SetType(dataType);
    reusableEvent->data->SetDataID(id);
    reusableEvent->data->SetDataValue(value);
    if (const MissionsManagerPtr& missions = ProgressManager::MissionsManager()) missions->HandleEvent(*reusableEvent);
}

void IngameTracker::CashCollected(int value) {
    Send(MissionEventType::CollectInGameplay, MissionEventDataType::Currency, 0, value);
}

void IngameTracker::MysteryBoxCollected() {
    Send(MissionEventType::CollectInGameplay, MissionEventDataType::MysteryBox, 0, 1);
}

void IngameTracker::HeadstartUsed() { Send(MissionEventType::Consume, MissionEventDataType::HeadStart, 0, 1); }

// Takes the running total and sends only the change: 100 followed by 130 sends 30, and a repeated
// 130 sends nothing.
void IngameTracker::SetCurrentScore(int score) {
    if (score == previousScore) return;
    const int delta = score - previousScore;
    // Stored before sending, so a nested call with the same score returns at once.
    previousScore = score;
    SubmitScoreEvent(delta);
}

// Works like SetCurrentScore: the caller gives the total distance, and the missions receive the
// difference from the last one.
void IngameTracker::SetCurrentDistance(int distance) {
    if (distance == previousDistance) return;
    const int delta = distance - previousDistance;
    previousDistance = distance;
    SubmitDistanceCoveredEvent(delta);
}

void IngameTracker::SubmitScoreEvent(int delta) {
    Send(MissionEventType::Score, MissionEventDataType::Score, -1, delta);
}

void IngameTracker::SubmitDistanceCoveredEvent(int delta) {
    Send(MissionEventType::DistanceCovered, MissionEventDataType::Distance, -1, delta);
}

void IngameTracker::JumpedOnNormalCar(int vehicleIndex) {
    // Starts the riding timer that AdvanceTimers reads; JumpedOffNormalCar stops it.
    isNormalCarJackInProgress = true;
    Send(MissionEventType::JumpOn, MissionEventDataType::TrafficVehicle, vehicleIndex, 1);
}

void IngameTracker::JumpedOffNormalCar(int vehicleIndex) {
    isNormalCarJackInProgress = false;
    Send(MissionEventType::JumpOff, MissionEventDataType::TrafficVehicle, vehicleIndex, 1);
}

void IngameTracker::JumpedOnSportsCar(int sportsCarIndex) {
    Send(MissionEventType::JumpOn, MissionEventDataType::SportsCar, sportsCarIndex, 1);
    isSportsCarJackInProgress = true;
}

void IngameTracker::JumpedOffSportsCar(int sportsCarIndex) {
    Send(MissionEventType::JumpOff, MissionEventDataType::SportsCar, sportsCarIndex, 1);
    isSportsCarJackInProgress = false;
}

// Sends no event itself; the missions learn of the chase through the Stay events, until CopsEvaded
// or Busted clears the flag.
void IngameTracker::CopChaseStarted() { isCopChaseInProgress = true; }

void IngameTracker::CopsEvaded() {
    Send(MissionEventType::Evade, MissionEventDataType::Unspecified, 0, 1);
    isCopChaseInProgress = false;
}

void IngameTracker::Busted() {
    Send(MissionEventType::Busted, MissionEventDataType::Unspecified, 0, 1);
    isCopChaseInProgress = false;
}

void IngameTracker::GotHitByObstacle(int obstacleIndex) {
    Send(MissionEventType::Hit, MissionEventDataType::Obstacle, obstacleIndex, 1);
}

// The id is left empty in the three Stay senders; for the rides, the tracker remembers only that
// one is in progress, not the vehicle's index.
void IngameTracker::SendCopChaseDurationEvent(int seconds) {
    Send(MissionEventType::Stay, MissionEventDataType::CopChase, std::nullopt, seconds);
}

void IngameTracker::SendNormalCarJackDurationEvent(int seconds) {
    Send(MissionEventType::Stay, MissionEventDataType::TrafficVehicle, std::nullopt, seconds);
}

void IngameTracker::SendSportsCarJackDurationEvent(int seconds) {
    Send(MissionEventType::Stay, MissionEventDataType::SportsCar, std::nullopt, seconds);
}

// Timers are cleared before the event goes out, so fractions from an earlier run cannot count
// towards this one.
void IngameTracker::RunStarted(bool) {
    isCopChaseInProgress = false;
    copChaseDuration = 0;
    // A run begins with the normal car timer running, with no JumpOn event sent for it.
    isNormalCarJackInProgress = true;
    normalCarJackDuration = 0;
    isSportsCarJackInProgress = false;
    sportsCarJackDuration = 0;
    Send(MissionEventType::RunStart, MissionEventDataType::Unspecified, std::nullopt, std::nullopt);
    if (const MissionsManagerPtr& missions = ProgressManager::MissionsManager()) missions->HandleRunStart();
}

void IngameTracker::RunEnded(int distanceCovered, int cashCollected, const std::string& causeOfDeath,
                             float runDuration) {
    Send(MissionEventType::RunEnd, MissionEventDataType::Unspecified, std::nullopt, std::nullopt);
    const StatsManagerPtr& stats = ProgressManager::Stats();
    // Recorded before the totals are read below, so the analytics figures are taken after this run
    // was handed to the statistics.
    if (stats) stats->RecordEndlessRunsEnded(runDuration);
    // Analytics is optional; the mission event and the statistics above are handled without it.
    if (!AnalyticsManager::instance) return;
    AnalyticsEventData data;
    data.emplace_back("distance_covered", distanceCovered);
    data.emplace_back("cash_collected", cashCollected);
    data.emplace_back("death_type", causeOfDeath);
    data.emplace_back("total_runs_ended", stats ? stats->TotalEndlessRunsEnded() : 0);
    data.emplace_back("mean_run_duration", stats ? stats->AverageEndlessRunDuration() : 0.0f);
    AnalyticsManager::instance->LogCustomEvent("gameplay_run_ended", std::move(data));
}
