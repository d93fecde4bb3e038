/*
 * Filters a contact by layer, finds the obstacle on the touched object or its parents, and
 * forwards the hit as not the player's.
 */
#include "run/PoliceContacts.h"

#include "platform/SceneObject.h"
#include "platform/physics/Collision.h"
#include "run/Obstacle.h"
#include "run/RunLayers.h"

void PoliceContacts::KnockOverObstacle(const engine::Collision& contact) {
    engine::SceneObject* other = contact.sceneObject;
    if (!other || other->layer() != RunLayers::Obstacles) return;
    Obstacle* obstacle = other->GetComponentInParent<Obstacle>();
    if (obstacle && !obstacle->GetAlreadyHit()) obstacle->GotHit(false);
}
