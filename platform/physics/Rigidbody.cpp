#include "platform/physics/Rigidbody.h"

#include <algorithm>

#include "platform/FieldVisitor.h"
#include "platform/Mathf.h"
#include "platform/Transform.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

namespace {
// A body this close above the ground counts as on it.
constexpr float kGroundTolerance = 1e-4f;
// Angular speeds (radians per second) below this turn nothing.
constexpr float kStillAngularSpeed = 1e-6f;
}  // namespace

void Rigidbody::VisitFields(FieldVisitor& v) {
    v.Field("drag", drag);
    v.Field("angularDrag", angularDrag);
    v.Field("useGravity", useGravity);
    v.Field("isKinematic", isKinematic);
    v.Field("freezeRotationX", freezeRotationX);
    v.Field("freezeRotationY", freezeRotationY);
    v.Field("freezeRotationZ", freezeRotationZ);
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().Register(this); }

void Rigidbody::Integrate(float step, const Vector3& gravity, std::optional<float> groundHeight) {
    if (isKinematic) return;
    if (useGravity) velocity += gravity * step;
    velocity *= 1.0f / (1.0f + std::max(0.0f, drag) * step);
    angularVelocity *= 1.0f / (1.0f + std::max(0.0f, angularDrag) * step);
    if (freezeRotationX) angularVelocity.x = 0;
    if (freezeRotationY) angularVelocity.y = 0;
    if (freezeRotationZ) angularVelocity.z = 0;

    Transform& t = transform();
    Vector3 from = t.position();
    Vector3 to = from + velocity * step;
    // A body on or above the ground does not pass below it; one already
    // below (placed there by its owner) is left alone.
    if (groundHeight && from.y >= *groundHeight - kGroundTolerance && to.y < *groundHeight) {
        to.y = *groundHeight;
        if (velocity.y < 0) velocity.y = 0;
    }
    if (!(to == from)) t.SetPosition(to);
    float rate = angularVelocity.Magnitude();
    if (rate > kStillAngularSpeed)
        t.SetRotation(Quaternion::AngleAxis(rate * step * Mathf::Rad2Deg, angularVelocity / rate) * t.rotation());
}

}  // namespace engine
