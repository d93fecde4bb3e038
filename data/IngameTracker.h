#pragma once
// The run scene's feed of mission events: the run's components tell it what
// happens (cash, mounts, chases, hits, score and distance, the run's start
// and end) and it hands one mission event per happening to the live missions.
// Every frame outside a pause it turns riding and chase time into Stay events
// of whole seconds. One per run scene, published as the run manager's
// `ingameTracker`. Main loop only; any operation may be called from a
// callback of the frame loop.
#include <memory>
#include <optional>
#include <string>

#include "data/MissionEvent.h"
#include "platform/Component.h"

class IngameTracker : public engine::Component {
public:
    bool isInitialized = false;
    static MissionEventPtr reusableEvent;
    float copChaseDuration = 0;
    bool isCopChaseInProgress = false;
    float normalCarJackDuration = 0;
    bool isNormalCarJackInProgress = false;
    float sportsCarJackDuration = 0;
    bool isSportsCarJackInProgress = false;
    int previousScore = 0;
    int previousDistance = 0;

    void Initialize();

    void CashCollected(int value);
    void MysteryBoxCollected();
    void HeadstartUsed();
    void SetCurrentScore(int score);
    void SetCurrentDistance(int distance);
    void JumpedOnNormalCar(int vehicleIndex);
    void JumpedOffNormalCar(int vehicleIndex);
    void JumpedOnSportsCar(int sportsCarIndex);
    void JumpedOffSportsCar(int sportsCarIndex);
    void CopChaseStarted();
    void CopsEvaded();
    void Busted();
    void GotHitByObstacle(int obstacleIndex);
    void RunStarted(bool isRace);
    void RunEnded(int distanceCovered, int cashCollected, const std::string& causeOfDeath, float runDuration);

    // The per-frame step with an explicit frame time (game time).
    void AdvanceTimers(float dt);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void Send(MissionEventType type, MissionEventDataType dataType, std::optional<int> id, std::optional<int> value);
    void SubmitScoreEvent(int delta);
    void SubmitDistanceCoveredEvent(int delta);
    void SendCopChaseDurationEvent(int seconds);
    void SendNormalCarJackDurationEvent(int seconds);
    void SendSportsCarJackDurationEvent(int seconds);
    // Adds dt to a running timer and returns the whole seconds to report (0 for none).
    static int Accumulate(bool running, float& duration, float dt);
};
