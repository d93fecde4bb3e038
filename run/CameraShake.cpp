/*
 * Drives the run camera through a small state machine: 21 eases into the chase view, 10 eases back
 * to rest, and any other value shakes or holds the resting position. StartTransition and
 * EndTransition switch the state, while ShakeCamera just stores values that Idle uses up. A shake
 * requested during a transition therefore waits until the camera is back in Idle.
 */
#include "run/CameraShake.h"

#include "platform/Mathf.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "run/GameplayManager.h"

using engine::Mathf::Lerp;

void CameraShake::OnCreate() {
    if (!camTransform) camTransform = &transform();
}

// Idle writes this position back on each frame, so it must be captured before a shake has
// displaced the transform.
void CameraShake::OnEnable() { originalPos = Shaken().localPosition(); }

engine::Transform& CameraShake::Shaken() { return camTransform ? *camTransform.Get() : transform(); }

void CameraShake::ShakeCamera(float duration, float intensity) {
    if (GameplayManager::instance && GameplayManager::instance->GetTutorialMode()) return;
    // A new shake replaces what is left of the old one; the durations do not add up.
    shakeDuration = duration;
    shakeAmount = intensity;
}

void CameraShake::StartTransition(CameraOrientation givenOrientation) {
    currentTransitionTarget = givenOrientation;
    // Other orientations are merely recorded and move nothing here.
    if (givenOrientation == CameraOrientation::CopChase) {
        lerpSpeed = 0;
        transitionState = 21;
    }
}

void CameraShake::EndTransition() {
    if (currentTransitionTarget != CameraOrientation::Celebration &&
        currentTransitionTarget != CameraOrientation::CopChase)
        return;
    lerpSpeed = 0;
    transitionState = 10;
}

void CameraShake::OnUpdate() {
    switch (transitionState) {
        case 21: ChaseView(engine::Time::UnscaledDeltaTime()); break;
        case 10: ReturnToRest(engine::Time::UnscaledDeltaTime()); break;
        default: Idle(engine::Time::DeltaTime()); break;
    }
}

void CameraShake::ChaseView(float du) {
    engine::Transform& t = transform();
    t.SetLocalPosition(engine::Vector3::Lerp(t.localPosition(), {0, -6, 2}, 2 * du * lerpSpeed));
    t.SetLocalRotation(engine::Quaternion::Slerp(t.localRotation(), engine::Quaternion::Euler(-3.3f, 0, 0),
                                                 engine::Mathf::Clamp01(du * lerpSpeed)));
    // lerpSpeed climbs from 0 towards 1, so the move starts gently. The state stays at 21 until
    // EndTransition is called.
    lerpSpeed = Lerp(lerpSpeed, 1, du);
}

void CameraShake::ReturnToRest(float du) {
    engine::Transform& t = transform();
    t.SetLocalPosition(engine::Vector3::Lerp(t.localPosition(), engine::Vector3::Zero(), 2.5f * du * lerpSpeed));
    t.SetLocalRotation(engine::Quaternion::Slerp(t.localRotation(), engine::Quaternion::Identity(),
                                                 engine::Mathf::Clamp01(1.5f * du * lerpSpeed)));
    lerpSpeed = Lerp(lerpSpeed, 1, 0.8f * du);
    // Position alone decides the end; whatever rotation is left is snapped to rest with it.
    if (t.localPosition().Magnitude() < 0.001f) {
        t.SetLocalPosition(engine::Vector3::Zero());
        t.SetLocalRotation(engine::Quaternion::Identity());
        transitionState = 0;
    }
}

void CameraShake::Idle(float dt) {
    engine::Transform& shaken = Shaken();
    if (shakeDuration > 0) {
        shaken.SetLocalPosition(originalPos + engine::Random::InsideUnitSphere() * shakeAmount);
        // With decreaseFactor 2, a duration of 0.5 lasts a quarter of a second.
        shakeDuration -= dt * decreaseFactor;
    } else {
        shakeDuration = 0;
        shaken.SetLocalPosition(originalPos);
    }
}
