#pragma once
// A rigid body: the physics world moves its object by `velocity` and turns it
// by `angularVelocity` (radians per second about the world axes) at every
// fixed step, unless it is kinematic. Kinematic bodies are moved by their
// owners only; they still report contacts. Contacts push nothing: the body's
// colliders report, nothing more. The ground plane (PhysicsWorld::SetGround)
// stops a falling body at its height.
// Any value may be changed from any callback.
#include <cstdint>
#include <optional>

#include "platform/Component.h"
#include "platform/Vector3.h"

namespace engine {

class Rigidbody : public Component {
public:
    Rigidbody() { ++made_; }
    // Rigid bodies made so far: a collider looks for its body again when this changes.
    static std::uint64_t MadeCount() { return made_; }

    Vector3 velocity;
    Vector3 angularVelocity;
    // Fraction of the speed lost per second: each step scales by 1 / (1 + drag × step).
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    // Rotation about these world axes is held (their angular velocity is dropped).
    bool freezeRotationX = false;
    bool freezeRotationY = false;
    bool freezeRotationZ = false;

    void SetFreezeRotation(bool x, bool y, bool z) {
        freezeRotationX = x;
        freezeRotationY = y;
        freezeRotationZ = z;
    }

    void VisitFields(FieldVisitor& v) override;

protected:
    void OnEnable() override;  // joins the world; it leaves when no longer live

private:
    friend class PhysicsWorld;
    // One step of motion; does nothing for kinematic bodies.
    void Integrate(float step, const Vector3& gravity, std::optional<float> groundHeight);
    bool registered_ = false;
    static inline std::uint64_t made_ = 0;
};

}  // namespace engine
