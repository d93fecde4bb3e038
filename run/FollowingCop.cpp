#include "run/FollowingCop.h"

#include <algorithm>

#include "platform/Mathf.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "run/CopChase.h"
#include "run/GameplayManager.h"
#include "run/PoliceContacts.h"
#include "run/VehicleManager.h"

using engine::Mathf::Lerp;

void FollowingCop::VisitFields(engine::FieldVisitor& v) {
    v.Field("backDistanceOffset", backDistanceOffset);
    v.Field("endDistanceOffset", endDistanceOffset);
}

void FollowingCop::SetInitialX() {
    GameplayManager* run = GameplayManager::instance.Get();
    const float lane = GameplayManager::vehicleManager ? GameplayManager::vehicleManager->GetLaneCenter(kStartLane) : 0;
    const float playerZ = run ? run->GetPlayerPositionZ() : 0;
    transform().SetPosition({lane, 0, playerZ - kStartBehind});
    // Both start on the lane centre, so the car does not drift sideways from 0 at first.
    wantedX = currentX = lane;
    if (GameplayManager::copChase) GameplayManager::copChase->SetFollowingCopLane(kStartLane);
    // Read before the offsets below, which add it so that the gap is measured from the car's front
    // point rather than its origin.
    if (const engine::Transform* end = transform().Find("EndPoint")) zOffset = end->localPosition().z;
    // With the default offsets 12 and 0, a bar of 0.65 gives 4.2, plus zOffset 6 makes 10.2.
    wantedDistanceOffset = Lerp(backDistanceOffset, endDistanceOffset, kStartBar) + zOffset;
    currentDistanceOffset = backDistanceOffset + zOffset;
    const engine::Vector3 p = transform().position();
    transform().SetPosition({p.x, p.y, currentValueToSet - currentDistanceOffset});
}

void FollowingCop::SetDistance(float copBarValue) {
    GameplayManager* run = GameplayManager::instance.Get();
    if (!run) return;
    const float dt = engine::Time::DeltaTime();
    const engine::Vector3 player =
        GameplayManager::playerTransform ? GameplayManager::playerTransform->position() : run->GetPlayerPosition();
    float target = copBarValue;
    engine::Transform* ridden =
        GameplayManager::vehicleManager ? GameplayManager::vehicleManager->GetMountedVehicle() : nullptr;
    // Uses the flag from the previous call, so it must be read before the next line overwrites it.
    // True just in the frame in which the player rides again after a fall.
    const bool backBehindAVehicle = ridden && followsFallenPlayer;
    followsFallenPlayer = !ridden && (run->dead || run->almostDead);
    if (ridden) {
        if (const engine::Transform* start = ridden->Find("StartPoint")) {
            currentValueToSet = start->position().z;
            // Kept for the time between vehicles, when there is no rear to measure from.
            lastVehicleStartPoint = start->localPosition().z;
        }
        // Taken over without easing: target holds the same value, so the last step changes nothing
        // while riding.
        currentCopBarValue = copBarValue;
    } else if (run->dead || run->almostDead) {
        currentValueToSet = player.z;
        // After a police car collision the car drops back, measuring from 30 units behind the
        // player with a nearly empty bar; after other falls it closes in.
        if (run->GetDeathReason() == "cop-car-collision") {
            currentValueToSet = player.z - kBehindAfterRam;
            target = kBarAfterRam;
        } else {
            target = kBarAfterFall;
        }
    } else {
        // In the air the last vehicle's start offset is added to the player's z in place of a real
        // rear, and the low bar widens the gap.
        currentValueToSet = player.z + lastVehicleStartPoint;
        currentCopBarValue = kAirborneBar;
    }
    wantedDistanceOffset = Lerp(backDistanceOffset, endDistanceOffset, currentCopBarValue) + zOffset;
    // Closes 4% of the difference at 0.02 s, so a jump in the bar shows as a gradual approach.
    currentDistanceOffset = Lerp(currentDistanceOffset, wantedDistanceOffset, kGapEasing * dt);
    wantedX = std::clamp(run->GetPlayerPosition().x, -kMaxAbsX, kMaxAbsX);
    currentX = Lerp(currentX, wantedX, kSideEasing * dt);
    transform().SetPosition({currentX, 0, currentValueToSet - currentDistanceOffset});
    // The player's new vehicle stands where the car was waiting behind him.
    if (backBehindAVehicle) Placed();
    // Done after placing, so the eased bar affects the gap from the next call on.
    currentCopBarValue = Lerp(currentCopBarValue, target, dt);
}

void FollowingCop::Placed() {
    // Child colliders are included, so the whole car counts as put there and not as driven through
    // the new vehicle.
    for (engine::Collider* collider : sceneObject().GetComponentsInChildren<engine::Collider>()) collider->Placed();
}

void FollowingCop::OnCollisionEnter(const engine::Collision& contact) { PoliceContacts::KnockOverObstacle(contact); }

// Handled like the first touch, so an obstacle still in contact is passed on again.
void FollowingCop::OnCollisionStay(const engine::Collision& contact) { PoliceContacts::KnockOverObstacle(contact); }
