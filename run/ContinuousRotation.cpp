/*
 * Multiplies a small turn onto the right of the current rotation, which keeps the axis local; a
 * frame of 0.02 s adds 2 degrees.
 */
#include "run/ContinuousRotation.h"

#include "platform/SceneObject.h"
#include "platform/Time.h"

void ContinuousRotation::OnUpdate() {
    engine::Transform& t = transform();
    t.SetRotation(t.rotation() * engine::Quaternion::AngleAxis(kDegreesPerSecond * engine::Time::DeltaTime(),
                                                               engine::Vector3::Forward()));
}
