/*
 * Each entry point tells one side of a pair; to inform both, the caller calls again with self and
 * other swapped. Receivers gathers the components as Ref handles, and the loop resolves each one
 * again just before its call.
 */
#include "platform/physics/PhysicsCallbacks.h"

#include "platform/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

std::vector<Ref<Component>> PhysicsCallbacks::Receivers(Collider& self) {
    std::vector<Ref<Component>> receivers;
    SceneObject& own = self.sceneObject();
    for (const auto& c : own.Components()) receivers.emplace_back(c.get());
    // The object comparison keeps components from being listed, and so called, twice when the body
    // sits on the collider's own object.
    if (Rigidbody* body = self.attachedRigidbody(); body && &body->sceneObject() != &own)
        for (const auto& c : body->sceneObject().Components()) receivers.emplace_back(c.get());
    return receivers;
}

void PhysicsCallbacks::Contact(Collider& self, Collider& other, bool entering, const std::vector<Vector3>& points) {
    Collision collision;
    collision.collider = &other;
    collision.sceneObject = &other.sceneObject();
    collision.transform = &other.transform();
    collision.rigidbody = other.attachedRigidbody();
    collision.contactPoints = points;
    for (auto& ref : Receivers(self)) {
        Component* c = ref.Get();
        // Checked per call rather than while collecting, because an earlier callback in this loop
        // may have destroyed or disabled this receiver.
        if (!c || !c->IsLive() || !c->HasStarted()) continue;
        if (entering) c->OnCollisionEnter(collision);
        else c->OnCollisionStay(collision);
    }
}

void PhysicsCallbacks::Trigger(Collider& self, Collider& other, bool entering) {
    for (auto& ref : Receivers(self)) {
        Component* c = ref.Get();
        if (!c || !c->IsLive() || !c->HasStarted()) continue;
        if (entering) c->OnTriggerEnter(other);
        else c->OnTriggerStay(other);
    }
}

}  // namespace engine
