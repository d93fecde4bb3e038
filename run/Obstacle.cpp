/*
 * Handles both sides of a contact with a road obstacle. The trigger passes an entering vehicle on
 * to that vehicle's own handlers, while GotHit plays the effect and removes a destructible
 * obstacle.
 */
#include "run/Obstacle.h"

#include "platform/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Instantiate.h"
#include "run/RoadEffects.h"
#include "run/Vehicle.h"

void Obstacle::VisitFields(engine::FieldVisitor& v) {
    v.Field("obstacleID", obstacleID);
    v.Field("obstacleType", obstacleType);
    v.Field("hitParticles", hitParticles);
    v.Field("healthReduction", healthReduction);
    v.Field("destructible", destructible);
}

void Obstacle::GotHit(bool hitByPlayerCar) {
    // Id 5 reacts only to the car the player rides. An indestructible obstacle never sets
    // alreadyHit, so its effect plays on every accepted hit.
    if (alreadyHit || (obstacleID == kRiddenOnlyID && !hitByPlayerCar)) return;
    if (!hitParticles.empty()) RoadEffects::SpawnParticles(hitParticles, transform().position());
    if (destructible) {
        // Set before the removal so that a further contact cannot play the effect again.
        alreadyHit = true;
        engine::SceneObject::Destroy(&sceneObject());
    }
}

void Obstacle::OnTriggerEnter(engine::Collider& other) {
    Vehicle* vehicle = other.sceneObject().GetComponent<Vehicle>();
    if (!vehicle) return;
    if (obstacleID == kSinkHoleID) {
        if (engine::Collider* own = GetComponent<engine::Collider>()) vehicle->HandleTriggerEnter(*own);
    } else {
        vehicle->GotHitBySpikes(*this);
    }
}
