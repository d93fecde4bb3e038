#pragma once
// A police car of the chase that comes from behind in a lane other than the
// trailing car's, its lane marked ahead of it by a pulsing red lane, overtakes
// the player and, 20 m ahead of him, skids across the road towards his side
// and comes to a stop. It gives up (coasts to a halt, for good) when the run is
// over, the chase ends, a fatal event is pending or it reaches 10 m before the
// end of the chase stretch. Made by the chase director; put under
// "CopVehiclesGroup", where the rear clean-up takes it once it has stopped.
// Moves once per late frame unless the run is paused. Main loop only.
#include "platform/Component.h"
#include "platform/FieldVisitor.h"
#include "platform/Ref.h"
#include "run/DestroyRearObjects.h"

namespace engine {
class Rigidbody;
struct Collision;
}  // namespace engine

enum class BackSlidingCopState { ComingStraight = 0, Sliding = 1, Stopping = 2 };

class BackSlidingCop : public engine::Component {
public:
    static constexpr float kStartBehind = 30;
    static constexpr float kSlideAhead = 20;
    static constexpr float kGiveUpBeforeBarrier = 10;
    static constexpr float kOvertakeSpeed = 7;  // above the ridden vehicle's speed
    static constexpr float kSpeedWithoutRider = 50;
    static constexpr float kSlideYaw = 90;
    static constexpr float kTurnRate = 4;
    static constexpr float kCoastRate = 4;
    static constexpr float kSlideBrakeRate = 3.5f;
    static constexpr float kSlideRate = 6;
    static constexpr float kStopRate = 5;
    static constexpr float kSlideBrakeDivisor = 70;
    static constexpr float kMaxSlideBrakeFactor = 10;
    static constexpr float kSettledYaw = 2;

    // Template values.
    engine::ObjectRef<DestroyRearObjects> destroyRearObjects;
    engine::ObjectRef<engine::SceneObject> forcedLaneSwitcher;

    // Run state.
    float slidingSpeed = 45;
    float currentSpeed = 50;
    BackSlidingCopState copState = BackSlidingCopState::ComingStraight;
    float wantedRotation = 0;
    float currentRotationY = 0;
    float slidingDirection = 1;
    float currentSlidingSpeed = 0;
    engine::Ref<engine::SceneObject> myAlert;
    bool disabled = false;
    bool barrierReached = false;
    float speedLerpFactor = 1;

    void VisitFields(engine::FieldVisitor& v) override;

    void SetInitialX();

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    void OnCollisionStay(const engine::Collision& contact) override;

private:
    void GiveUp(float step);
    void ComeStraight(float step);
    void Slide(float step, float dt);
    void Stop(float step, float dt);
    // Moves by (sideways, 0, currentSpeed) × step along the car's own axes, on the ground.
    void Move(float sideways, float step);
    void Turn(float step);
    void RemoveAlert();

    engine::Rigidbody* body = nullptr;
};
