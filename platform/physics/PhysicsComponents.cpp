/*
 * Binds the two physics component classes to their string names in the component registry, in one
 * call.
 */
#include "platform/physics/PhysicsComponents.h"

#include "platform/ComponentRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

void RegisterPhysicsComponents() {
    ComponentRegistry::Register<Rigidbody>("Rigidbody");
    ComponentRegistry::Register<BoxCollider>("BoxCollider");
}

}  // namespace engine
