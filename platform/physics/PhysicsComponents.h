#pragma once
// Registers the physics component types under the names scene files use:
// "Rigidbody", "BoxCollider". Call once at start-up. The world itself is
// hooked into the engine by PhysicsWorld::Install().
namespace engine {
void RegisterPhysicsComponents();
}
