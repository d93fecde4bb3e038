#pragma once
// The fall of a ridden vehicle into a sink hole: a short slide forward
// (`TranslateForward`), then a drop below the road while tipping nose-down
// (`RotateDownward`); both step at the end of every frame on game time and
// place the vehicle directly. Its collider is switched off for the fall and
// nothing restores it.
#include "platform/Component.h"
#include "platform/FieldVisitor.h"
#include "platform/Quaternion.h"

class VehicleSinkHoleAnimation : public engine::Component {
public:
    float waitBeforeRotation = 0.2f;
    float rotationDuration = 0.2f;
    float targetXRotation = 27.28f;
    float targetZTranslation = 2;
    float targetYTranslation = -1.8f;
    float initialTimeStamp = 0;
    float initialPositionZ = 0;
    float initialPositionY = 0;
    engine::Quaternion initialRotation = engine::Quaternion::Identity();
    float timeElapsed = 0;

    void VisitFields(engine::FieldVisitor& v) override;
    void StartSinkHoleAnimation(engine::Transform* vehicleTransform);

private:
    engine::Sequence TranslateForward();
    engine::Sequence RotateDownward();
};
