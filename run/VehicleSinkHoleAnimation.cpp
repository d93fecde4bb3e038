/*
 * Plays the fall as two chained sequences that write the transform directly.
 * `StartSinkHoleAnimation` stores the starting z and launches the slide; the slide launches the
 * drop, which takes its own starting height and rotation from wherever the slide ended. Both share
 * `timeElapsed`, which is zeroed for each stage, so they must not overlap. `rotationDuration` sets
 * the blend time of both stages, while `waitBeforeRotation` decides when the slide gives way to
 * the drop.
 */
#include "run/VehicleSinkHoleAnimation.h"

#include "platform/Mathf.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/physics/Collider.h"

void VehicleSinkHoleAnimation::VisitFields(engine::FieldVisitor& v) {
    v.Field("waitBeforeRotation", waitBeforeRotation);
    v.Field("rotationDuration", rotationDuration);
    v.Field("targetXRotation", targetXRotation);
    v.Field("targetZTranslation", targetZTranslation);
    v.Field("targetYTranslation", targetYTranslation);
}

void VehicleSinkHoleAnimation::StartSinkHoleAnimation(engine::Transform*) {
    // Has to be stored before the sequence starts, because `TranslateForward` computes its target
    // from it first.
    initialPositionZ = transform().position().z;
    timeElapsed = 0;
    if (engine::Collider* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
    StartSequence(TranslateForward(), "TranslateForward");
}

engine::Sequence VehicleSinkHoleAnimation::TranslateForward() {
    const float targetZ = initialPositionZ + targetZTranslation;
    co_await engine::EndOfFrame{};
    engine::Transform& t = transform();
    while (true) {
        timeElapsed += engine::Time::DeltaTime();
        // With the default values and a start at z 100, the vehicle is at 101 after 0.1 s.
        const float z = engine::Mathf::Lerp(initialPositionZ, targetZ, timeElapsed / rotationDuration);
        const engine::Vector3 p = t.position();
        t.SetPosition({p.x, p.y, z});
        if (timeElapsed >= waitBeforeRotation) {
            const engine::Vector3 q = t.position();
            // Puts the vehicle exactly on the target, even when `waitBeforeRotation` is shorter
            // than `rotationDuration` and the blend is cut off midway.
            t.SetPosition({q.x, q.y, targetZ});
            StartSequence(RotateDownward(), "RotateDownward");
            co_return;
        }
        co_await engine::EndOfFrame{};
    }
}

engine::Sequence VehicleSinkHoleAnimation::RotateDownward() {
    engine::Transform& t = transform();
    initialTimeStamp = static_cast<float>(engine::Time::GameTime());
    initialPositionY = t.position().y;
    initialRotation = t.rotation();
    timeElapsed = 0;
    // Used as a world height, not as an offset from the start, unlike the z translation of the
    // slide.
    const float targetY = targetYTranslation;
    // Multiplying on the right tilts the vehicle about its own right axis, whatever its heading.
    const engine::Quaternion targetRotation =
        initialRotation * engine::Quaternion::AngleAxis(targetXRotation, engine::Vector3::Right());
    co_await engine::EndOfFrame{};
    while (true) {
        timeElapsed += engine::Time::DeltaTime();
        const float since = static_cast<float>(engine::Time::GameTime()) - initialTimeStamp;
        const float y = engine::Mathf::Lerp(initialPositionY, targetY, since / rotationDuration);
        const engine::Vector3 p = t.position();
        t.SetPosition({p.x, y, p.z});
        t.SetRotation(engine::Quaternion::Lerp(initialRotation, targetRotation, timeElapsed / rotationDuration));
        // The last step usually passes the end of the blend, so the exact target rotation is
        // written before finishing.
        if (timeElapsed > rotationDuration) {
            t.SetRotation(targetRotation);
            co_return;
        }
        co_await engine::EndOfFrame{};
    }
}
