/*
 * Runs a state machine once per update. After a short wait a held pointer starts a drag, and
 * lifting it starts a jump. In the air, a press with a vehicle available sends the player towards
 * it, and PlayerMounted returns the machine to waiting for a drag. Steering goes straight to the
 * ridden vehicle, while jumps and catches go through GameplayManager, which passes them to the
 * character and the vehicle manager.
 */
#include "run/InputController.h"

#include <algorithm>

#include "platform/Mathf.h"
#include "platform/SceneObject.h"
#include "platform/input/Input.h"
#include "run/GameplayManager.h"
#include "run/Vehicle.h"
#include "run/VehicleManager.h"
#include "run_screens/IngameMenuController.h"

namespace {
Vehicle* RiddenVehicle() {
    VehicleManager* traffic = GameplayManager::vehicleManager.Get();
    engine::Transform* ridden = traffic ? traffic->GetMountedVehicle() : nullptr;
    return Vehicle::Of(ridden);
}
}  // namespace

void InputController::OnCreate() {
    inputState = InputState::WaitBeforeInput;
    startingMousePosition = engine::Vector3::Zero();
    dpi = engine::Input::Dpi();
    // Written as a negated test so that a NaN density also takes the fallback. The division below
    // needs a positive value.
    if (!(dpi > 0)) dpi = kFallbackDpi;
    inchesFactor = 1 / dpi;
}

void InputController::OnUpdate() {
    GameplayManager* run = GameplayManager::instance.Get();
    // Returning before the switch freezes the state and the frame count until play resumes.
    if (run && (run->dead || run->gamePaused || run->almostDead || run->GetHeadStartMode())) return;
    if (engine::Input::TouchCount() > 1) return;
    if (IngameMenuController* screens = GameplayManager::ingameMenuController.Get()) screens->SetHoldOnMessageText("");
    switch (inputState) {
        case InputState::BeforeStrafe: BeforeStrafe(); break;
        case InputState::Strafing: Strafing(); break;
        case InputState::InJump: InJumpStep(); break;
        case InputState::WaitBeforeInput: WaitBeforeInputStep(); break;
        case InputState::GoingTowardsCar:
        case InputState::Death: break;
    }
}

void InputController::BeforeStrafe() {
    if (!engine::Input::PointerHeld()) return;
    const engine::Vector2 p = engine::Input::PointerPosition();
    startingMousePosition = {p.x, p.y, 0};
    inputState = InputState::Strafing;
}

// Holding steers; lifting ends the drag. With jumps disabled the vehicle is straightened and the
// next touch starts a new drag, otherwise the lift is the jump.
void InputController::Strafing() {
    if (engine::Input::PointerHeld()) {
        Steer();
        return;
    }
    strafeValue = 0;
    Vehicle* ridden = RiddenVehicle();
    if (jumpDisabled) {
        if (ridden) ridden->SetRotationValue(0);
        inputState = InputState::BeforeStrafe;
        return;
    }
    if (!ridden) {
        // The vehicle went from under the player: nothing to jump off.
        inputState = InputState::BeforeStrafe;
        return;
    }
    JumpOff();
}

void InputController::Steer() {
    // Only the steering stops here: a lift still reaches the jump in Strafing.
    if (draggingDisabled) return;
    VehicleManager* traffic = GameplayManager::vehicleManager.Get();
    Vehicle* ridden = RiddenVehicle();
    if (!traffic || !ridden) return;
    const engine::Vector2 road = traffic->GetRoadMinMax();
    // The road limits are tested at the vehicle's "EndPoint" child if it has one, otherwise at its
    // own position.
    engine::Transform* front = ridden->transform().Find("EndPoint");
    const float x = front ? front->position().x : ridden->transform().position().x;
    strafeValue = StrafeValueFor(engine::Input::PointerPosition().x - startingMousePosition.x);
    // At a road edge only steering further out is cancelled, so the player can still turn back.
    // With a limit of 1 inch at 160 dpi, a drag of 80 pixels gives 0.5.
    if ((strafeValue > 0 && x >= road.y) || (strafeValue < 0 && x <= road.x)) strafeValue = 0;
    ridden->SetRotationValue(strafeValue);
}

void InputController::JumpOff() {
    const engine::Vector2 v = GetSwipeVector();
    Jump(v.x, v.y, GetJumpMultiplier());
}

// Takes the vehicle's forward vector, not the finger's movement, and keeps its direction while
// holding its length between 30 and 1000. A vector too short to normalise becomes (0, 1), so the
// jump gets (0, 30).
engine::Vector2 InputController::GetSwipeVector() const {
    Vehicle* ridden = RiddenVehicle();
    const engine::Vector2 f = ridden ? ridden->GetForwardVector() : engine::Vector2{0, 0};
    const float m = f.Magnitude();
    const engine::Vector2 unit = m > 1e-6f ? f / m : engine::Vector2{0, 1};
    return unit * engine::Mathf::Clamp(m, 30.0f, 1000.0f);
}

float InputController::GetJumpMultiplier() const {
    GameplayManager* run = GameplayManager::instance.Get();
    if (run && run->GetTutorialMode()) return 1;
    Vehicle* ridden = RiddenVehicle();
    return ridden ? ridden->GetJumpUpgradeMultiplier() : 1;
}

void InputController::InJumpStep() {
    VehicleManager* traffic = GameplayManager::vehicleManager.Get();
    if (!traffic) return;
    // Runs before the press is tested, so a press is judged on this update's candidate.
    traffic->CheckForVehicleToMount();
    if (engine::Input::PointerPressed() && traffic->IsVehicleAvailableToMount()) StartGoingTowardsVehicle();
}

// The eleventh call moves on. A pointer held during the wait doesn't begin a drag until then.
void InputController::WaitBeforeInputStep() {
    if (++frameWait >= 11) {
        frameWait = 0;
        inputState = InputState::BeforeStrafe;
    }
}

void InputController::ForceJumped(engine::Vector2 jumpVector, float multiplier) {
    inputState = InputState::InJump;
    Jump(jumpVector.x, jumpVector.y, multiplier);
}

// Only the two riding states go back to the wait; a jump or catch in progress continues after the
// pause.
void InputController::GamePaused() {
    if (inputState != InputState::BeforeStrafe && inputState != InputState::Strafing) return;
    frameWait = 0;
    inputState = InputState::WaitBeforeInput;
}

// The multiplier scales both components, and the state becomes InJump even if there is no run to
// pass the jump to.
void InputController::Jump(float x, float y, float multiplier) {
    if (GameplayManager* run = GameplayManager::instance.Get()) run->Jump({x * multiplier, y * multiplier});
    inputState = InputState::InJump;
}

void InputController::StartGoingTowardsVehicle() {
    if (GameplayManager* run = GameplayManager::instance.Get()) run->StartGoingTowardsVehicle();
    inputState = InputState::GoingTowardsCar;
}
