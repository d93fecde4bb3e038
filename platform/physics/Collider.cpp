/*
 * Joins and leaves the PhysicsWorld as the component is enabled and disabled, and caches the rigid
 * body it belongs to.
 */
#include "platform/physics/Collider.h"

#include "platform/FieldVisitor.h"
#include "platform/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const {
    const std::uint32_t chain = sceneObject().ParentChainVersion();
    const bool stale = !bodyKnown_ || bodiesMade_ != Rigidbody::MadeCount() || parentChain_ != chain;
    // hasBody_ tells a body that was found and has since gone, which needs a new search, from a
    // cached answer of none, which stays good until a body is made or the parent chain changes.
    if (stale || (hasBody_ && !body_)) {
        body_.Reset(sceneObject().GetComponentInParent<Rigidbody>());
        hasBody_ = body_.Get() != nullptr;
        bodyKnown_ = true;
        bodiesMade_ = Rigidbody::MadeCount();
        parentChain_ = chain;
    }
    return body_.Get();
}

void Collider::VisitFields(FieldVisitor& v) { v.Field("isTrigger", isTrigger); }

void Collider::OnEnable() { PhysicsWorld::Get().Register(this); }

void Collider::OnDisable() { PhysicsWorld::Get().Unregister(this); }

}  // namespace engine
