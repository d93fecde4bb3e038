/*
 * Moves the pick-up from waiting to collected to removed. OnCreate looks up the player's vehicle
 * once and stores its front point as the collector; OnUpdate measures the distance to it each
 * active frame. The frame that finds it close enough only records the collector and tells the run,
 * and the next active frame moves the object there, spawns the effect and asks for removal.
 */
#include "run/Nitro.h"

#include <algorithm>

#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "run/GameplayManager.h"
#include "run/PoolManager.h"
#include "run/RoadEffects.h"

void Nitro::VisitFields(engine::FieldVisitor& v) {
    v.Field("squareDistanceToCheck", squareDistanceToCheck);
    v.Field("collectedParticles", collectedParticles);
}

void Nitro::OnCreate() {
    // The vehicle is the seat's parent, or the seat itself when that has no parent. Without a seat
    // no visual is set either, so OnUpdate keeps returning early.
    engine::Transform* player = GameplayManager::playerTransform.Get();
    engine::Transform* seat = player ? player->parent() : nullptr;
    if (!seat) return;
    engine::Transform* vehicle = seat->parent() ? seat->parent() : seat;
    if (engine::Transform* front = vehicle->Find("EndPoint")) collectorTransforms.emplace_back(front);
    engine::Transform* visual = transform().Find("Collector");
    myVisualTransform = visual ? visual : &transform();
}

void Nitro::OnUpdate() {
    GameplayManager* run = GameplayManager::instance.Get();
    if (finished || !run || run->dead || run->gamePaused || run->almostDead) return;
    if (!collected) {
        engine::Transform* visual = myVisualTransform.Get();
        if (!visual) return;
        for (auto& ref : collectorTransforms) {
            engine::Transform* collector = ref.Get();
            // Both sides are squared, so the default of 10 means a reach of about 3.16 units.
            if (!collector || (visual->position() - collector->position()).SqrMagnitude() >= squareDistanceToCheck)
                continue;
            collected = true;
            finalCollector = collector;
            run->NitroCollected(collector);
            myVisualTransform = &transform();
            break;
        }
        return;
    }
    engine::Transform* collector = finalCollector.Get();
    if (!collector) return;
    engine::Transform& t = transform();
    // At 60 frames a second 120 / 60 gives 2, capped to 1, so the pick-up lands exactly on the
    // collector; at 240 it covers half the way.
    t.SetPosition(engine::Vector3::LerpUnclamped(t.position(), collector->position(),
                                                 std::min(1.0f, 120 * engine::Time::DeltaTime())));
    RoadEffects::SpawnParticles(collectedParticles, collector->position());
    finished = true;
    PoolManager::RemoveCollectable(&sceneObject());
}
