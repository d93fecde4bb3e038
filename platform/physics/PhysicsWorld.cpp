/*
 * Step drives the simulation: bodies are integrated, live colliders become Entry records with
 * bounds over their whole motion, a sort along z narrows the candidates, and TestPair decides
 * which pairs touch. The pairs found replace pairs_, which is how the next step tells an enter
 * from a stay. Callbacks are queued as events and run last, when pairs_ and the last centres are
 * already up to date. Colliders and bodies that stop being live stay listed until Compact drops
 * them in the next step.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsCallbacks.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

namespace {
// The bounds checks in FindPairs allow the same slack as the exact test, so pairs that just touch
// are not dropped early.
constexpr float kTouchTolerance = 1e-4f;
constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

bool InRange(int layer) { return layer >= 0 && layer < PhysicsWorld::LayerCount; }

template <class T> bool IsLive(const Ref<T>& ref) {
    T* t = ref.Get();
    return t && t->IsLive();
}

}  // namespace

// Drops entries whose target is gone or no longer live; those still existing
// register again when they come back.
template <class T> void PhysicsWorld::Compact(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& ref) {
        T* t = ref.Get();
        if (t && t->IsLive()) return false;
        // Without this, the early return in Register would keep a re-enabled object out of the
        // list.
        if (t) t->registered_ = false;
        return true;
    });
}

PhysicsWorld::PhysicsWorld() { std::fill(std::begin(layerMasks_), std::end(layerMasks_), kAllLayers); }

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld world;
    return world;
}

void PhysicsWorld::Install() {
    PhysicsWorld& world = Get();
    // Only contacts and settings are reset; the lists of colliders and bodies and the id counter
    // carry on.
    world.pairs_.clear();
    std::fill(std::begin(world.layerMasks_), std::end(world.layerMasks_), kAllLayers);
    world.gravity = {0, -9.81f, 0};
    world.groundHeight = 0.0f;
    world.teleportDistance = DefaultTeleportDistance;
    Engine::Get().physicsHook = [](float step) { Get().Step(step); };
}

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
    if (!InRange(layerA) || !InRange(layerB)) {
        DebugLog::Warning("Physics: layer pair " + std::to_string(layerA) + ", " + std::to_string(layerB) +
                          " is outside 0.." + std::to_string(LayerCount - 1) + "; the matrix is unchanged");
        return;
    }
    // GetLayerCollision reads only layerA's mask, so both masks must be written to keep the matrix
    // symmetric. Clearing the pair 2, 5 clears bit 5 in mask 2 and bit 2 in mask 5.
    auto set = [collide](std::uint32_t& mask, int bit) {
        if (collide) mask |= 1u << bit;
        else mask &= ~(1u << bit);
    };
    set(layerMasks_[layerA], layerB);
    set(layerMasks_[layerB], layerA);
}

bool PhysicsWorld::GetLayerCollision(int layerA, int layerB) const {
    if (!InRange(layerA) || !InRange(layerB)) return true;
    return (layerMasks_[layerA] >> layerB) & 1u;
}

void PhysicsWorld::Register(Collider* collider) {
    // An id of 0 means none given yet. The id is kept when the collider leaves and returns, so its
    // pair keys do not change.
    if (collider->physicsId_ == 0) collider->physicsId_ = nextId_++;
    // Cleared before the early return, so that a returning collider is not swept from where it
    // stood before it left.
    collider->hasLastCentre_ = false;
    if (collider->registered_) return;
    collider->registered_ = true;
    colliders_.emplace_back(collider);
}

void PhysicsWorld::Unregister(Collider* collider) {
    // The entry in colliders_ stays and registered_ stays set, so a collider enabled again before
    // the next Compact is not listed twice.
    collider->hasLastCentre_ = false;
    ForgetPairsOf(collider);
}

void PhysicsWorld::Register(Rigidbody* body) {
    if (body->registered_) return;
    body->registered_ = true;
    bodies_.emplace_back(body);
}

void PhysicsWorld::ForgetPairsOf(const Collider* collider) {
    std::erase_if(pairs_, [collider](const auto& item) {
        const Pair& p = item.second;
        return p.a.Get() == collider || p.b.Get() == collider || !p.a || !p.b;
    });
}

std::uint64_t PhysicsWorld::Key(std::uint32_t a, std::uint32_t b) {
    // Ordering the ids makes the key the same from either side: 7, 3 and 3, 7 both put 3 in the
    // high half and 7 in the low half.
    if (a > b) std::swap(a, b);
    return (static_cast<std::uint64_t>(a) << 32) | b;
}

void PhysicsWorld::Step(float step) {
    MoveBodies(step);
    std::vector<Entry> entries = CollectEntries();
    std::unordered_map<std::uint64_t, Pair> touching;
    std::vector<Event> events;
    FindPairs(entries, touching, events);
    // The next step sweeps from the poses tested now.
    for (Entry& e : entries) {
        // This sum is the present centre in either case: after a teleport, move is zero and start
        // is already the present box.
        e.collider->lastCentre_ = e.start.centre + e.move;
        e.collider->hasLastCentre_ = true;
    }
    // Must come before Dispatch: a callback that disables a collider removes its pairs from
    // pairs_, and a later assignment would bring them back.
    pairs_ = std::move(touching);
    Dispatch(events);
}

void PhysicsWorld::MoveBodies(float step) {
    Compact(bodies_);
    for (std::size_t i = 0; i < bodies_.size(); ++i)
        if (Rigidbody* body = bodies_[i].Get(); body && body->IsLive()) body->Integrate(step, gravity, groundHeight);
}

std::vector<PhysicsWorld::Entry> PhysicsWorld::CollectEntries() {
    Compact(colliders_);
    std::vector<Entry> entries;
    entries.reserve(colliders_.size());
    for (auto& ref : colliders_) {
        // Compact has just removed the entries that no longer resolve, so c is not null here.
        Collider* c = ref.Get();
        Entry e;
        e.ref = ref;
        e.collider = c;
        e.body = c->attachedRigidbody();
        e.layer = c->sceneObject().layer();
        OrientedBox now = c->WorldBox();
        if (c->hasLastCentre_) {
            Vector3 move = now.centre - c->lastCentre_;
            // With the default distance of 100, going from z 10 to z 14 gives a move of 4 to
            // sweep, while going from z 10 to z 150 leaves the move at zero.
            if (move.Magnitude() <= teleportDistance) e.move = move;
        }
        // The start box is the present one shifted back, so the sweep uses the present rotation
        // throughout; turning within the step is not swept.
        e.start = now.MovedBy(-e.move);
        Vector3 reach = now.AxisAlignedHalfExtents();
        Vector3 end = now.centre;
        Vector3 begin = e.start.centre;
        e.low = {std::min(begin.x, end.x) - reach.x, std::min(begin.y, end.y) - reach.y,
                 std::min(begin.z, end.z) - reach.z};
        e.high = {std::max(begin.x, end.x) + reach.x, std::max(begin.y, end.y) + reach.y,
                  std::max(begin.z, end.z) + reach.z};
        entries.push_back(std::move(e));
    }
    return entries;
}

void PhysicsWorld::FindPairs(const std::vector<Entry>& entries, std::unordered_map<std::uint64_t, Pair>& touching,
                             std::vector<Event>& events) const {
    // Sweep along z (the road): only entries whose z ranges meet are tested.
    std::vector<std::size_t> order(entries.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Being stable, the sort keeps entries with equal low.z in list order, which makes the order
    // of events repeatable.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return entries[a].low.z < entries[b].low.z; });
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Entry& a = entries[order[i]];
        for (std::size_t j = i + 1; j < order.size(); ++j) {
            const Entry& b = entries[order[j]];
            // Entries are sorted by low.z, so once one starts past a's far end, the later ones do
            // too and the loop can stop. If a ends at z 5, an entry starting at z 6 ends its
            // search. The x and y ranges are not sorted, so a miss there skips just that entry.
            if (b.low.z > a.high.z + kTouchTolerance) break;
            if (b.low.x > a.high.x + kTouchTolerance || a.low.x > b.high.x + kTouchTolerance) continue;
            if (b.low.y > a.high.y + kTouchTolerance || a.low.y > b.high.y + kTouchTolerance) continue;
            TestPair(a, b, touching, events);
        }
    }
}

void PhysicsWorld::TestPair(const Entry& a, const Entry& b, std::unordered_map<std::uint64_t, Pair>& touching,
                            std::vector<Event>& events) const {
    if (!a.body && !b.body) return;
    // Two null bodies have already returned above, so equality here means one shared body.
    if (a.body == b.body) return;
    if (!GetLayerCollision(a.layer, b.layer)) return;
    Event e;
    e.key = Key(a.collider->physicsId_, b.collider->physicsId_);
    e.trigger = a.collider->isTrigger || b.collider->isTrigger;
    auto known = pairs_.find(e.key);
    // If isTrigger changed while the two were touching, the pair enters again as the other kind.
    e.entering = known == pairs_.end() || known->second.trigger != e.trigger;
    // A new pair counts when the two met anywhere along their motion; a
    // touching pair stays only while they still touch where they are now.
    OrientedBox::Span span = e.entering ? OrientedBox::SweptOverlap(a.start, a.move, b.start, b.move, kTouchTolerance)
                                        : OrientedBox::SweptOverlap(a.start.MovedBy(a.move), {},
                                                                    b.start.MovedBy(b.move), {}, kTouchTolerance);
    if (!span.hit) return;
    e.a = a.ref;
    e.b = b.ref;
    if (!e.trigger) {
        // Where they still overlap now, the points are taken now; a pair that
        // met and parted within the step is taken halfway through its overlap.
        float t = span.exit >= 1.0f ? 1.0f : (span.enter + span.exit) * 0.5f;
        // An overlap from 0.2 to 0.6 gives t = 0.4, so both boxes are placed 40% along their
        // moves. Trigger events skip this and carry no points.
        e.points =
            OrientedBox::ContactPoints(a.start.MovedBy(a.move * t), b.start.MovedBy(b.move * t), kTouchTolerance);
    }
    // Recorded even when the two have already parted; the next step then tests them as a known
    // pair and drops them if they are apart.
    touching[e.key] = Pair{a.ref, b.ref, e.trigger};
    events.push_back(std::move(e));
}

void PhysicsWorld::Dispatch(std::vector<Event>& events) {
    for (Event& e : events) {
        // A collider disabled or destroyed by an earlier callback has already
        // ended its pairs; its remaining calls are dropped.
        if (!IsLive(e.a) || !IsLive(e.b)) continue;
        if (e.trigger) PhysicsCallbacks::Trigger(*e.a.Get(), *e.b.Get(), e.entering);
        else PhysicsCallbacks::Contact(*e.a.Get(), *e.b.Get(), e.entering, e.points);
        // Repeated because the calls just made for the first side may have ended either collider.
        if (!IsLive(e.a) || !IsLive(e.b)) continue;
        if (e.trigger) PhysicsCallbacks::Trigger(*e.b.Get(), *e.a.Get(), e.entering);
        else PhysicsCallbacks::Contact(*e.b.Get(), *e.a.Get(), e.entering, e.points);
    }
}

}  // namespace engine
