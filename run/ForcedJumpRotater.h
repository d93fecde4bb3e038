#pragma once
// The throw-off pivot: placed at the front of an impatient vehicle with the
// vehicle as its child, it slows, tips the vehicle up, hands the rider's jump
// to the vehicle after 0.25 s and rolls to a stop. It removes itself once the
// vehicle under it is gone. Does nothing while the run is paused.
#include "platform/Component.h"
#include "platform/FieldVisitor.h"
#include "platform/Quaternion.h"
#include "platform/Ref.h"

namespace engine {
class Rigidbody;
}

class ForcedJumpRotater : public engine::Component {
public:
    enum class RotaterState { Slowing = 0, Rearing = 10, Throwing = 20, Rolling = 30 };

    float stoppingRotationSpeed = 10;
    float vehicleCurrentSpeed = 0;
    engine::Ref<engine::Rigidbody> vehicleRigidbody;
    float timeRotation = 0;
    engine::Quaternion endingRotation = engine::Quaternion::Identity();
    float wantedSpeed = 0;
    RotaterState rotaterState = RotaterState::Slowing;

    void VisitFields(engine::FieldVisitor& v) override { v.Field("stoppingRotationSpeed", stoppingRotationSpeed); }
    void SetVehicleAttributes(float speed, engine::Rigidbody* body);

    // One frame with an explicit frame time (game time).
    void Step(float dt);

protected:
    void OnUpdate() override;

private:
    void EaseRotation(float dt);
    void Slowing(float dt);
    void Rearing(float dt);
    void Throwing(float dt);
    void Rolling(float dt);
};
