#pragma once
// On the run camera: the shake on hits (game time) and the moves to and from
// the low chase view (real time), both relative to the follow group.
// Main loop only.
#include "platform/Component.h"
#include "platform/FieldVisitor.h"
#include "platform/Vector3.h"

namespace engine {
class Transform;
}

enum class CameraOrientation { Default = 0, Celebration = 1, CopChase = 2 };

class CameraShake : public engine::Component {
public:
    engine::ObjectRef<engine::Transform> camTransform;
    float shakeDuration = 0;
    float shakeAmount = 0.25f;
    float decreaseFactor = 1;
    engine::Vector3 originalPos;
    int transitionState = 0;
    CameraOrientation currentTransitionTarget = CameraOrientation::Default;
    float lerpSpeed = 0;

    void VisitFields(engine::FieldVisitor& v) override {
        v.Field("camTransform", camTransform);
        v.Field("shakeDuration", shakeDuration);
        v.Field("shakeAmount", shakeAmount);
        v.Field("decreaseFactor", decreaseFactor);
    }

    void ShakeCamera(float duration, float intensity);
    void StartTransition(CameraOrientation givenOrientation);
    void EndTransition();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    engine::Transform& Shaken();
    void ChaseView(float du);
    void ReturnToRest(float du);
    void Idle(float dt);
};
