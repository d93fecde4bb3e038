#pragma once
// Base of the shapes the physics world tests. A collider takes part while it
// is live (enabled, on an active object); it belongs to the rigid body on its
// own object or on the nearest ancestor that has one, which it keeps until a
// rigid body is made, its own is destroyed or its parent chain changes.
// Disabling it or its object ends its contacts at once (no further stay calls).
// May be added, enabled, disabled or destroyed from any callback, contact
// callbacks included; the world sees such changes from its next step.
#include <cstdint>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vector3.h"
#include "platform/physics/OrientedBox.h"

namespace engine {

class Rigidbody;

class Collider : public Component {
public:
    // A trigger reports entry and stay (OnTriggerEnter/Stay) instead of contacts.
    bool isTrigger = false;

    // The rigid body on this object or the nearest ancestor; null when none.
    Rigidbody* attachedRigidbody() const;

    // The shape in world space, from the current transform.
    virtual OrientedBox WorldBox() const = 0;

    // Code put the collider's object where it stands rather than moved it
    // there: the world's next step tests it where it stands, without sweeping
    // it along the way from where the last step saw it (as after a jump
    // beyond the teleport distance). Contacts it already has stay while it
    // still touches.
    void Placed() { hasLastCentre_ = false; }

    void VisitFields(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    std::uint32_t physicsId_ = 0;  // assigned by the world on first registration
    bool registered_ = false;
    bool hasLastCentre_ = false;  // the centre tested at the world's last step
    Vector3 lastCentre_;
    // The rigid body found, and what it was found under.
    mutable Ref<Rigidbody> body_;
    mutable bool hasBody_ = false;
    mutable bool bodyKnown_ = false;
    mutable std::uint64_t bodiesMade_ = 0;
    mutable std::uint32_t parentChain_ = 0;
};

}  // namespace engine
