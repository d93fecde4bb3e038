#pragma once
// The physics world: one per process. Installed as the engine's physics hook,
// it runs at every fixed step of game time, after every component's
// OnPhysicsStep: it moves the rigid bodies that are not kinematic, then tests
// every live collider against the others and calls the contact and trigger
// callbacks of the components involved.
//
// Contacts are tested on the transforms as they stand at the step. A pair
// enters when the two meet anywhere along the straight line each collider
// moved since the previous step, so a fast collider does not pass through a
// thin one unreported; a touching pair stays while they still touch where
// they stand. A collider that jumped farther than the teleport distance
// between two steps was placed, not moved, and is tested where it stands;
// so is one whose code says it put it there (Collider::Placed).
//
// A pair of colliders reports when their layers collide (see the layer
// matrix; all pairs by default) and at least one of them belongs to a rigid
// body (kinematic bodies count), and not when both belong to the same body.
// A pair with a trigger in it sends OnTriggerEnter/Stay with
// the other collider instead of contacts. Each side's callbacks go to the
// components on the collider's object and, when the collider's rigid body
// sits on another (ancestor) object, to the components there too; only
// components that are live and started get them.
//
// Callbacks may create, enable, disable or destroy colliders and objects: a
// collider that stops being live ends its pairs at once (the pending calls of
// this step for it are dropped); new colliders take part from the next step.
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/Ref.h"
#include "platform/Vector3.h"
#include "platform/physics/OrientedBox.h"

namespace engine {

class Collider;
class Rigidbody;

class PhysicsWorld {
public:
    static constexpr int LayerCount = 32;
    static constexpr float DefaultTeleportDistance = 100.0f;

    static PhysicsWorld& Get();
    // Hooks the world into the engine (again after Engine::Reset) and returns
    // it to its defaults: no contacts, every layer pair colliding, gravity
    // -9.81 along y, ground at height 0, teleport distance 100.
    static void Install();

    // One fixed step; the engine's hook calls it.
    void Step(float step);

    // Layer matrix, symmetric. Layers outside 0..31 collide with everything.
    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool GetLayerCollision(int layerA, int layerB) const;

    Vector3 gravity{0, -9.81f, 0};
    // Height of the ground plane that stops falling bodies; none to let them fall.
    std::optional<float> groundHeight = 0.0f;
    float teleportDistance = DefaultTeleportDistance;

    // Number of pairs touching at the last step.
    std::size_t PairCount() const { return pairs_.size(); }

    // Colliders and rigid bodies enter and leave the world themselves.
    void Register(Collider* collider);
    void Unregister(Collider* collider);
    void Register(Rigidbody* body);

private:
    PhysicsWorld();

    struct Entry {
        Ref<Collider> ref;
        Collider* collider = nullptr;
        Rigidbody* body = nullptr;
        int layer = 0;
        OrientedBox start;  // where it was at the previous step (or now)
        Vector3 move;       // from there to now
        Vector3 low, high;  // world-axis bounds of the whole motion
    };
    struct Pair {
        Ref<Collider> a, b;
        bool trigger = false;
    };
    struct Event {
        std::uint64_t key = 0;
        Ref<Collider> a, b;
        bool trigger = false;
        bool entering = false;
        std::vector<Vector3> points;
    };

    void MoveBodies(float step);
    std::vector<Entry> CollectEntries();
    void FindPairs(const std::vector<Entry>& entries, std::unordered_map<std::uint64_t, Pair>& touching,
                   std::vector<Event>& events) const;
    void TestPair(const Entry& a, const Entry& b, std::unordered_map<std::uint64_t, Pair>& touching,
                  std::vector<Event>& events) const;
    void Dispatch(std::vector<Event>& events);
    void ForgetPairsOf(const Collider* collider);
    template <class T> static void Compact(std::vector<Ref<T>>& list);
    static std::uint64_t Key(std::uint32_t a, std::uint32_t b);

    std::vector<Ref<Collider>> colliders_;
    std::vector<Ref<Rigidbody>> bodies_;
    std::unordered_map<std::uint64_t, Pair> pairs_;
    std::uint32_t layerMasks_[LayerCount];
    std::uint32_t nextId_ = 1;
};

}  // namespace engine
