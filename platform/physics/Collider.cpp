#include "platform/physics/Collider.h"

#include "platform/FieldVisitor.h"
#include "platform/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const { return sceneObject().GetComponentInParent<Rigidbody>(); }

void Collider::VisitFields(FieldVisitor& v) { v.Field("isTrigger", isTrigger); }

void Collider::OnEnable() { PhysicsWorld::Get().Register(this); }

void Collider::OnDisable() { PhysicsWorld::Get().Unregister(this); }

}  // namespace engine
