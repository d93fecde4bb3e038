/*
 * Runs a chase car through three states, one late frame at a time: it comes up from behind, skids
 * sideways ahead of the player, then brakes. SetInitialX must come first, as it chooses the lane,
 * the position and the starting state. From then on currentSpeed, currentRotationY and
 * slidingDirection carry the motion from one state to the next, and Turn and Move turn them into a
 * pose. The chase checks run before the state is looked at, so giving up can cut in at any point.
 */
#include "run/BackSlidingCop.h"

#include <algorithm>
#include <cmath>

#include "platform/Mathf.h"
#include "platform/ObjectRefs.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/physics/Rigidbody.h"
#include "run/AudioManager.h"
#include "run/CopChase.h"
#include "run/DestroyRearObjects.h"
#include "run/GameplayManager.h"
#include "run/PoliceContacts.h"
#include "run/RedLane.h"
#include "run/Vehicle.h"
#include "run/VehicleManager.h"

using engine::Mathf::Lerp;

namespace {
constexpr int kLanes = 4;
}  // namespace

void BackSlidingCop::VisitFields(engine::FieldVisitor& v) {
    v.Field("destroyRearObjects", destroyRearObjects);
    v.Field("forcedLaneSwitcher", forcedLaneSwitcher);
}

void BackSlidingCop::OnCreate() {
    body = GetComponent<engine::Rigidbody>();
    SetInitialX();
}

void BackSlidingCop::SetInitialX() {
    if (engine::SceneObject* group = engine::SceneObject::Find("CopVehiclesGroup"))
        transform().SetParent(&group->transform(), true);
    // Without a chase the lane is -1, which no drawn lane can equal.
    const int trailingLane = GameplayManager::copChase ? GameplayManager::copChase->GetFollowingCopLane() : -1;
    int lane = engine::Random::Range(0, kLanes);
    // A draw that hits the trailing car's lane moves to lane 1, or to lane 2 if that car is in
    // lane 1. With the trailing car in lane 3, a draw of 3 gives 1, and lane 1 comes up half the
    // time.
    if (lane == trailingLane) lane = trailingLane == 1 ? 2 : 1;
    const float x = GameplayManager::vehicleManager ? GameplayManager::vehicleManager->GetLaneCenter(lane) : 0;
    const float playerZ = GameplayManager::instance ? GameplayManager::instance->GetPlayerPositionZ() : 0;
    transform().SetPosition({x, 0, playerZ - kStartBehind});
    copState = BackSlidingCopState::ComingStraight;
    engine::Transform* alert = transform().Find("RedLane");
    myAlert.Reset(alert ? &alert->sceneObject() : nullptr);
    if (alert)
        if (RedLane* lane = alert->sceneObject().GetComponent<RedLane>()) lane->Init();
}

void BackSlidingCop::OnLateUpdate() {
    GameplayManager* run = GameplayManager::instance.Get();
    if (!run || run->gamePaused) return;
    const float dt = engine::Time::DeltaTime();
    // Distances and turning scale with game speed through step; the braking rates in Slide and
    // Stop use plain dt.
    const float step = dt * run->GetGameSpeed();
    // Giving up is final: a car that gave up coasts on even once the chase resumes.
    if (disabled || run->dead || !run->GetIsCopChaseRunning() || run->almostDead || barrierReached) {
        GiveUp(step);
        return;
    }
    // With the end of the stretch at z 500 this sets the flag beyond 490. The current state still
    // runs this frame, and giving up starts on the next.
    if (transform().position().z > run->GetCopChaseEndingBarrierDistanceValue() - kGiveUpBeforeBarrier)
        barrierReached = true;
    switch (copState) {
        case BackSlidingCopState::ComingStraight: ComeStraight(step); break;
        case BackSlidingCopState::Sliding: Slide(step, dt); break;
        case BackSlidingCopState::Stopping: Stop(step, dt); break;
    }
}

void BackSlidingCop::GiveUp(float step) {
    disabled = true;
    Move(0, step);
    currentSpeed = Lerp(currentSpeed, 0, kCoastRate * step);
    // The transform is moved by hand, so velocity left in the body would add its own drift.
    if (body) body->velocity = engine::Vector3::Zero();
    RemoveAlert();
}

void BackSlidingCop::ComeStraight(float step) {
    engine::Transform* ridden =
        GameplayManager::vehicleManager ? GameplayManager::vehicleManager->GetMountedVehicle() : nullptr;
    const Vehicle* vehicle = Vehicle::Of(ridden);
    // Recomputed on each approach frame, so the car keeps gaining 7 on whatever vehicle is ridden.
    // With nobody riding, as during a jump, it uses 50.
    currentSpeed = vehicle ? vehicle->GetCurrentSpeed() + kOvertakeSpeed : kSpeedWithoutRider;
    Turn(step);
    Move(0, step);
    const engine::Vector3 player = GameplayManager::instance->GetPlayerPosition();
    if (transform().position().z <= player.z + kSlideAhead) return;
    // A car at x -4 with the player at 4 gets direction -1 and a target yaw of +90, so its nose
    // swings towards the player's side while the sideways speed, along its own axes, carries it on
    // up the road.
    slidingDirection = transform().position().x < player.x ? -1.0f : 1.0f;
    wantedRotation = slidingDirection * -kSlideYaw;
    engine::ObjectRefs::SetActive(forcedLaneSwitcher, false);
    copState = BackSlidingCopState::Sliding;
    // A faster car brakes harder: 140 gives a factor of 2, while 70 or less stays at 1.
    speedLerpFactor = std::clamp(currentSpeed / kSlideBrakeDivisor, 1.0f, kMaxSlideBrakeFactor);
    RemoveAlert();
    AudioManager::Play("Skid");
}

void BackSlidingCop::Slide(float step, float dt) {
    Turn(step);
    Move(slidingDirection * currentSlidingSpeed, step);
    currentSpeed = Lerp(currentSpeed, 0, kSlideBrakeRate * dt * speedLerpFactor);
    currentSlidingSpeed = Lerp(currentSlidingSpeed, slidingSpeed, kSlideRate * dt * speedLerpFactor);
    // The eased yaw only creeps up on its target, so within 2 degrees counts as turned; an exact
    // comparison might not come true.
    if (std::fabs(currentRotationY - wantedRotation) >= kSettledYaw) return;
    if (body) {
        body->freezeRotationX = true;
        body->freezeRotationZ = true;
        body->useGravity = true;
    }
    copState = BackSlidingCopState::Stopping;
    if (destroyRearObjects) destroyRearObjects->SetEnabled(true);
}

// The sideways speed is dropped at once, and the yaw stays where Slide left it.
void BackSlidingCop::Stop(float step, float dt) {
    Move(0, step);
    currentSpeed = Lerp(currentSpeed, 0, kStopRate * dt * speedLerpFactor);
}

void BackSlidingCop::Move(float sideways, float step) {
    transform().Translate(engine::Vector3{sideways, 0, currentSpeed} * step);
    const engine::Vector3 p = transform().position();
    // Height is forced back to 0 after each move, so gravity and bumps do not build up.
    transform().SetPosition({p.x, 0, p.z});
}

void BackSlidingCop::Turn(float step) {
    // The yaw is kept in a field and not read back from the transform, which avoids wrap-around at
    // 360 degrees and overrides any turn from a collision.
    currentRotationY = Lerp(currentRotationY, wantedRotation, kTurnRate * step);
    transform().SetLocalEulerAngles({0, currentRotationY, 0});
}

void BackSlidingCop::RemoveAlert() {
    if (engine::SceneObject* alert = myAlert.Get()) engine::SceneObject::Destroy(alert);
    // GiveUp calls this on each of its frames; the cleared reference makes the later calls do
    // nothing.
    myAlert.Reset();
}

void BackSlidingCop::OnCollisionEnter(const engine::Collision& contact) { PoliceContacts::KnockOverObstacle(contact); }

void BackSlidingCop::OnCollisionStay(const engine::Collision& contact) { PoliceContacts::KnockOverObstacle(contact); }
