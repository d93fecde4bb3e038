#pragma once
// The trailing police car: made by the chase director at the start of the run
// and kept for the whole run. The run manager places it once per late frame
// (SetDistance with the police bar): behind the ridden vehicle's rear, closer
// the fuller the bar, following the player's x within the middle two lanes.
// It knocks over the obstacles it touches. After a fatal event it drives up
// behind the fallen player; when he rides again (a continue) it is put back
// behind his new vehicle, not driven back through it. Main loop only.
#include "platform/Component.h"
#include "platform/FieldVisitor.h"

namespace engine {
struct Collision;
}

class FollowingCop : public engine::Component {
public:
    static constexpr int kStartLane = 2;
    static constexpr float kStartBehind = 30;
    static constexpr float kMaxAbsX = 4;
    // Police bar the car eases to after a fatal event: close in, or fall back
    // 30 m behind the player when a police car caused it.
    static constexpr float kBarAfterFall = 0.8f;
    static constexpr float kBarAfterRam = 0.01f;
    static constexpr float kAirborneBar = 0.01f;
    static constexpr float kBehindAfterRam = 30;
    static constexpr float kStartBar = 0.65f;
    static constexpr float kGapEasing = 2;
    static constexpr float kSideEasing = 5;

    // Template values.
    float backDistanceOffset = 12;
    float endDistanceOffset = 0;

    // Run state.
    float currentDistanceOffset = 12;
    float wantedDistanceOffset = 12;
    float currentValueToSet = 0;
    float zOffset = 6;
    float wantedX = 0;
    float currentX = 0;
    float currentCopBarValue = 0;
    float lastVehicleStartPoint = 10;
    bool followsFallenPlayer = false;  // placed behind the player on the road, not behind a vehicle

    void VisitFields(engine::FieldVisitor& v) override;

    void SetInitialX();
    void SetDistance(float copBarValue);

protected:
    void OnCreate() override { SetInitialX(); }
    // Marks the car's colliders as put where they stand (Collider::Placed).
    void Placed();
    void OnCollisionEnter(const engine::Collision& contact) override;
    void OnCollisionStay(const engine::Collision& contact) override;
};
