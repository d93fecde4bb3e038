// GameplayManager: the jump off a vehicle, the catch, the mount and the
// published player position.
#include "data/IngameTracker.h"
#include "platform/SceneObject.h"
#include "platform/render/Camera.h"
#include "run/AudioManager.h"
#include "run/CameraShake.h"
#include "run/Character.h"
#include "run/GameplayManager.h"
#include "run/InputController.h"
#include "run/Vehicle.h"
#include "run/VehicleManager.h"

// The ridden vehicle is looked up first, so the tracker gets its id whatever the jump below does
// to the mount. Without one, the jump still goes ahead and only the tracker call is left out.
void GameplayManager::Jump(engine::Vector2 v) {
    Vehicle* ridden = vehicleManager ? Vehicle::Of(vehicleManager->GetMountedVehicle()) : nullptr;
    if (ingameTracker && ridden) {
        if (ridden->IsSportsCar()) ingameTracker->JumpedOffSportsCar(ridden->GetVehicleID());
        else ingameTracker->JumpedOffNormalCar(ridden->GetVehicleID());
    }
    AudioManager::Play("Jump");
    AudioManager::Stop("SportsCar");
    if (!GetTutorialMode() && GetPlayerHealth() > 0) {
        // The running time scale sequence is stopped first, so that two of them don't drive the
        // scale at once. The jump asks for 0.55 and StartGoingTowardsVehicle asks for 1 again; the
        // tutorial is left out of both.
        StopTimeScaleCoroutine();
        StartSequence(ChangeTimeScale(0.55f), "ChangeTimeScale");
    }
    if (character) character->Jump(v);
    if (vehicleManager) vehicleManager->Jump();
}

void GameplayManager::StartGoingTowardsVehicle() {
    if (vehicleManager) vehicleManager->StartGoingTowardsVehicle();
    engine::Transform* seat = vehicleManager ? vehicleManager->GetAttachPointForMounting() : nullptr;
    // Without a seat the character isn't sent off, but the time scale still returns to 1 below.
    if (character && seat) character->StartGoingTowardsVehicle(seat);
    if (!GetTutorialMode()) {
        StopTimeScaleCoroutine();
        StartSequence(ChangeTimeScale(1.0f), "ChangeTimeScale");
    }
}

// Seats the player and tells each component in turn. With jumped false the player is placed
// without a landing: no sound, no shake and no LandedDuringNormalCopChase. PlayerMounted puts the
// input back to waiting for a drag.
void GameplayManager::MountPlayerOnVehicle(engine::Transform* vehicle, bool jumped) {
    if (!vehicle) return;
    if (jumped) AudioManager::Play("PlayerVehicleLand");
    // A negative jumpsCount marks mounts that don't count as jumps: they cause no shake and no
    // normal-car report. Sports cars are reported whatever the count.
    if (jumped && jumpsCount >= 0) ShakeCamera(0.2f, 0.25f);
    if (character) character->MountPlayerOnVehicle(vehicle, jumped);
    if (jumped) LandedDuringNormalCopChase();
    if (vehicleManager) vehicleManager->MountThisVehicle(vehicle);
    Vehicle* v = Vehicle::Of(vehicle);
    if (v) v->MountVehicle(jumped);
    if (inputController) inputController->PlayerMounted();
    SetPlayerPosition();
    if (v && v->IsSportsCar()) {
        if (jumped) AudioManager::Play("SportsCar");
        if (ingameTracker) ingameTracker->JumpedOnSportsCar(v->GetVehicleID());
    } else if (v && jumpsCount >= 0) {
        if (ingameTracker) ingameTracker->JumpedOnNormalCar(v->GetVehicleID());
    }
    // Raised last, so the tests above see the count from before this mount. From -1, the first
    // mount is left out and the second one counts.
    ++jumpsCount;
}

void GameplayManager::SetPlayerPosition() {
    if (character) character->SetPlayerPositionVariable();
}

void GameplayManager::ShakeCamera(float duration, float intensity) {
    if (!mainCamera) return;
    if (CameraShake* shake = mainCamera->sceneObject().GetComponent<CameraShake>())
        shake->ShakeCamera(duration, intensity);
}
