#pragma once
// The police chase director, on the scene object "CopChase". It makes the
// trailing police car, which lives for the whole run, and while a chase runs
// (between SetCopChaseStarted(true) and (false)) counts down its timers:
// back-sliding police cars (SWAT cars once the chase is long enough) come from
// behind, and the road generator is asked for blockades, front-sliding police
// cars and spike strips. Every start resets the timers; the first-run tutorial
// meets none of the pieces and the capture lesson spikes only. Skips its
// frame while the run is paused, almost dead or dead. Main loop only; any
// operation may be called from a callback.
#include "platform/Component.h"
#include "platform/FieldVisitor.h"
#include "platform/Ref.h"

class FollowingCop;

class CopChase : public engine::Component {
public:
    // Timer values at a chase start, in seconds of game time.
    static constexpr float kFrontSlidingFirst = 6;
    static constexpr float kBackSlidingFirst = 5;
    static constexpr float kBlockadeFirst = 13;
    static constexpr float kSpikesFirst = 4;
    static constexpr float kSwatFirst = 30;
    // Timer values after each piece.
    static constexpr float kBackSlidingRepeat = 15;
    static constexpr float kBlockadeRepeat = 10;
    static constexpr float kFrontSlidingRepeat = 4;
    static constexpr float kSpikesRepeat = 2;
    // A tutorial pushes a timer this many times further: out of any chase's reach.
    static constexpr float kTutorialDelayFactor = 1000;
    static constexpr float kIdleTimer = 10000;

    // Scene values.
    engine::TemplateRef backSlidingCop;
    engine::TemplateRef backSlidingSwatCop;
    engine::TemplateRef followingCop;

    // Run state.
    bool copChaseStarted = false;
    float backSlidingCopTimer = kIdleTimer;
    float blockadeTimer = kIdleTimer;
    float spikesTimer = kIdleTimer;
    float frontSlidingCopTimer = kIdleTimer;
    float backSlidingSwatCopTimer = kIdleTimer;
    engine::Ref<FollowingCop> currentFollowingCop;
    int followingCopLane = 1;

    void VisitFields(engine::FieldVisitor& v) override;
    // After the traffic manager's set-up, whose lanes the trailing car takes.
    int SetUpOrder() const override { return 10; }

    void SetCopChaseStarted(bool chaseStarted);
    FollowingCop* GetFollowingCopScript() const { return currentFollowingCop.Get(); }
    void SetFollowingCopLane(int lane) { followingCopLane = lane; }
    int GetFollowingCopLane() const { return followingCopLane; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void CreateFollowingCop();
    void SpawnBackSlidingCop();
};
