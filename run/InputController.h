#pragma once
// Touch input of a run, on the scene object "InputController": hold and drag
// sideways to steer the ridden vehicle, lift to jump off, touch again while
// airborne to catch the vehicle under the ring. Other run components tell it
// of mounts, throw-offs, pauses and capture chases. Main loop only.
#include "platform/Component.h"
#include "platform/FieldVisitor.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

enum class InputState {
    BeforeStrafe = 0,
    Strafing = 1,
    InJump = 2,
    GoingTowardsCar = 3,
    Death = 4,
    WaitBeforeInput = 5
};

class InputController : public engine::Component {
public:
    // Density used when the platform reports none (0 or less).
    static constexpr float kFallbackDpi = 160.0f;

    InputState inputState = InputState::WaitBeforeInput;
    engine::Vector3 startingMousePosition;
    float inchesFactor = 1.0f / 108.0f;
    float limitInInches = 1;
    float dpi = 108;
    float strafeValue = 0;
    bool jumpDisabled = true;
    bool draggingDisabled = false;
    int frameWait = 0;

    void VisitFields(engine::FieldVisitor& v) override {
        v.Field("limitInInches", limitInInches);
        v.Field("jumpDisabled", jumpDisabled);
    }

    void SetJump(bool shouldEnable) { jumpDisabled = !shouldEnable; }
    void SetDragging(bool shouldEnable) { draggingDisabled = !shouldEnable; }
    void PlayerMounted() { inputState = InputState::BeforeStrafe; }
    void ForceJumped(engine::Vector2 jumpVector, float multiplier);
    void SportsCarChaseStarted() { jumpDisabled = true; }
    void SportsCarChaseEnded() { jumpDisabled = false; }
    void GamePaused();
    void Jump(float x, float y, float multiplier);
    void StartGoingTowardsVehicle();
    engine::Vector2 GetSwipeVector() const;
    float GetJumpMultiplier() const;
    // The steering value for a drag of dx pixels (as the Strafing state computes it).
    float StrafeValueFor(float dx) const { return dx / limitInInches * inchesFactor; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void BeforeStrafe();
    void Strafing();
    void InJumpStep();
    void WaitBeforeInputStep();
    void Steer();
    void JumpOff();
};
