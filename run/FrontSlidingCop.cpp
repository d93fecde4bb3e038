/*
 * Runs a car through a one-way sequence driven by its distance along z to the player: wait, turn
 * solid, slide, stop. OnUpdate changes state at most once per frame and moves the car through Move
 * at currentSpeed, which the sliding and braking branches ease. While the run is dead or no chase
 * runs, the sequence is frozen and the car only brakes.
 */
#include "run/FrontSlidingCop.h"

#include <cmath>

#include "platform/Mathf.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "run/GameplayManager.h"

using engine::Mathf::Lerp;

namespace {
constexpr float kAcrossYaw = 90;
}  // namespace

// The flag keeps a second call from putting a car that is already sliding back to Waiting.
void FrontSlidingCop::Init() {
    if (initCalled) return;
    initCalled = true;
    frontSlidingCopState = FrontSlidingCopState::Waiting;
}

void FrontSlidingCop::SetOrientation(int laneIndex) {
    transform().SetLocalEulerAngles({0, laneIndex == 0 ? kAcrossYaw : -kAcrossYaw, 0});
}

void FrontSlidingCop::OnUpdate() {
    GameplayManager* run = GameplayManager::instance.Get();
    if (!run || run->gamePaused || run->almostDead) return;
    const float dt = engine::Time::DeltaTime();
    if (run->dead || !run->GetIsCopChaseRunning()) {
        Move(dt);
        currentSpeed = Lerp(currentSpeed, 0, kHaltRate * dt);
        if (engine::Rigidbody* body = GetComponent<engine::Rigidbody>()) body->velocity = engine::Vector3::Zero();
        return;
    }
    const engine::Vector3 player = run->GetPlayerPosition();
    const engine::Vector3 p = transform().position();
    switch (frontSlidingCopState) {
        case FrontSlidingCopState::Waiting:
            // A car first updated closer than 40 m turns solid on that frame, enters Sliding on
            // the second and moves from the third.
            if (p.z < player.z + kSolidAhead) {
                BecomeSolid();
                frontSlidingCopState = FrontSlidingCopState::WaitingToSlide;
            }
            break;
        case FrontSlidingCopState::WaitingToSlide:
            if (p.z < player.z + kSlideAhead) {
                slideTime = kSlideSeconds;
                slidingSpeed = kSlideSpeed;
                frontSlidingCopState = FrontSlidingCopState::Sliding;
            }
            break;
        case FrontSlidingCopState::Sliding:
            currentSpeed = Lerp(currentSpeed, slidingSpeed, kSlideRate * dt);
            Move(dt);
            slideTime -= dt;
            if (slideTime < 0 || std::fabs(transform().position().x - player.x) < kLevelWithPlayer)
                frontSlidingCopState = FrontSlidingCopState::Stopping;
            break;
        case FrontSlidingCopState::Stopping:
            currentSpeed = Lerp(currentSpeed, 0, kStopRate * dt);
            Move(dt);
            break;
    }
}

// A trigger only reports overlaps and a kinematic body ignores forces; clearing both lets the car
// block and be pushed.
void FrontSlidingCop::BecomeSolid() {
    if (engine::Collider* collider = GetComponent<engine::Collider>()) collider->isTrigger = false;
    if (engine::Rigidbody* body = GetComponent<engine::Rigidbody>()) body->isKinematic = false;
}

// The slide scales with the game speed: 15 at 0.02 s and a game speed of 1.2 moves the car 0.36.
void FrontSlidingCop::Move(float dt) {
    GameplayManager* run = GameplayManager::instance.Get();
    const float speed = run ? run->GetGameSpeed() : 1;
    transform().Translate(engine::Vector3{0, 0, currentSpeed} * (dt * speed));
}
