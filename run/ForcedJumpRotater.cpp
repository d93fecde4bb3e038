/*
 * Carries the vehicle parented under a pivot through a timed throw. SetVehicleAttributes must come
 * first, as it supplies the speed, the body and the first target rotation. Each unpaused frame
 * then runs Step, which moves the pivot, advances one shared timer and calls the handler of the
 * current state; the first three handlers reset that timer when they pick the next state.
 */
#include "run/ForcedJumpRotater.h"

#include "platform/Mathf.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/physics/Rigidbody.h"
#include "run/GameplayManager.h"
#include "run/Vehicle.h"

using engine::Mathf::Lerp;

void ForcedJumpRotater::SetVehicleAttributes(float speed, engine::Rigidbody* body) {
    vehicleCurrentSpeed = speed;
    vehicleRigidbody = body;
    endingRotation = transform().rotation() * engine::Quaternion::AngleAxis(1, engine::Vector3::Right());
    // The target is two thirds of the entry speed: 30 gives 20.
    wantedSpeed = speed / 1.5f;
    rotaterState = RotaterState::Slowing;
}

void ForcedJumpRotater::OnUpdate() {
    GameplayManager* run = GameplayManager::instance.Get();
    if (run && run->gamePaused) return;
    Step(engine::Time::DeltaTime());
}

void ForcedJumpRotater::Step(float dt) {
    if (!GetComponentInChildren<Vehicle>(true)) {
        engine::SceneObject::Destroy(&sceneObject());
        return;
    }
    engine::Transform& t = transform();
    t.SetPosition(t.position() + t.forward() * (vehicleCurrentSpeed * dt));
    timeRotation += dt;
    switch (rotaterState) {
        case RotaterState::Slowing: Slowing(dt); break;
        case RotaterState::Rearing: Rearing(dt); break;
        case RotaterState::Throwing: Throwing(dt); break;
        case RotaterState::Rolling: Rolling(dt); break;
    }
    // The pivot does the moving, so velocity that physics gave the body is cleared after each
    // step.
    if (engine::Rigidbody* body = vehicleRigidbody.Get()) body->velocity = engine::Vector3::Zero();
    if (GameplayManager::instance) GameplayManager::instance->SetPlayerPosition();
}

// Covers a share of the remaining angle: at 0.02 s and a rate of 10, a fifth per frame. The clamp
// makes frames of 0.1 s or longer land on the target.
void ForcedJumpRotater::EaseRotation(float dt) {
    transform().SetRotation(engine::Quaternion::Slerp(transform().rotation(), endingRotation,
                                                      engine::Mathf::Clamp01(dt * stoppingRotationSpeed)));
}

void ForcedJumpRotater::Slowing(float dt) {
    vehicleCurrentSpeed = Lerp(vehicleCurrentSpeed, wantedSpeed, dt * 5);
    EaseRotation(dt);
    if (timeRotation <= 0.2f) return;
    timeRotation = 0;
    // The 45 degrees count from the rotation reached so far, not from the earlier target.
    endingRotation = transform().rotation() * engine::Quaternion::AngleAxis(45, engine::Vector3::Right());
    rotaterState = RotaterState::Rearing;
}

void ForcedJumpRotater::Rearing(float dt) {
    vehicleCurrentSpeed = Lerp(vehicleCurrentSpeed, wantedSpeed, dt * 25);
    EaseRotation(dt);
    if (timeRotation <= 0.05f) return;
    if (Vehicle* vehicle = GetComponentInChildren<Vehicle>(true)) vehicle->ForceJump();
    timeRotation = 0;
    rotaterState = RotaterState::Throwing;
}

void ForcedJumpRotater::Throwing(float dt) {
    vehicleCurrentSpeed = Lerp(vehicleCurrentSpeed, wantedSpeed, dt * 5);
    EaseRotation(dt);
    if (timeRotation <= 0.1f) return;
    timeRotation = 0;
    rotaterState = RotaterState::Rolling;
}

// wantedSpeed no longer applies, and the rotation stays where Throwing left it.
void ForcedJumpRotater::Rolling(float dt) { vehicleCurrentSpeed = Lerp(vehicleCurrentSpeed, 0.0f, dt * 5); }
