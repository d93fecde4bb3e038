// GameplayManager: the scene registry and the calls into the run's other
// components. An object the scene lacks leaves its entry null and its calls do
// nothing.
#include "data/IngameTracker.h"
#include "platform/SceneObject.h"
#include "platform/render/Camera.h"
#include "run/Character.h"
#include "run/GameplayManager.h"
#include "run/InputController.h"
#include "run/PatchGenerator.h"
#include "run/PoolManager.h"
#include "run/PostEffects.h"
#include "run/Randomizer.h"
#include "run/Vehicle.h"
#include "run/VehicleManager.h"
#include "run_screens/IngameMenuController.h"
#include "run_screens/InGameTutorial.h"
#include "run/CopChase.h"
#include "run/FollowingCop.h"

namespace {
// The argument goes straight to SceneObject::Find, so it can be a plain name or a path such as
// "CameraGroup/Main Camera".
template <class T> T* ComponentOn(const char* nameOrPath) {
    engine::SceneObject* object = engine::SceneObject::Find(nameOrPath);
    return object ? object->GetComponent<T>() : nullptr;
}
}  // namespace

// The lookups go by name, so renaming one of these objects in the scene leaves its entry null with
// no error. InputController reads vehicleManager and ingameMenuController through the class, and
// can't see a ridden vehicle until they are filled.
void GameplayManager::FillRegistry() {
    poolManager = ComponentOn<PoolManager>("PoolManager");
    character = ComponentOn<Character>("Player");
    vehicleManager = ComponentOn<VehicleManager>("VehicleManager");
    inputController = ComponentOn<InputController>("InputController");
    engine::SceneObject* player = engine::SceneObject::Find("Player");
    playerTransform = player ? &player->transform() : nullptr;
    randomizer = ComponentOn<Randomizer>("Randomizer");
    copChase = ComponentOn<CopChase>("CopChase");
    postEffects = ComponentOn<PostEffects>("PostEffects");
    ingameMenuController = ComponentOn<IngameMenuController>("Canvas");
    ingameTracker = ComponentOn<IngameTracker>("IngameTracker");
    mainCamera = ComponentOn<engine::Camera>("CameraGroup/Main Camera");
    patchGenerator = ComponentOn<PatchGenerator>("PatchesGroup");
}

// Reads the component from tutGroup and not from a scene search, so tutGroup has to be set first.
void GameplayManager::FindTutorial() { inGameTutorial = tutGroup ? tutGroup->GetComponent<InGameTutorial>() : nullptr; }

void GameplayManager::TrackerRunStarted() {
    if (ingameTracker) ingameTracker->RunStarted(false);
}

// Passes on the current score and distance. Death sends the same two values once more before it
// reports the end of the run, so the tracker's last figures match the result.
void GameplayManager::FeedTracker() {
    if (!ingameTracker) return;
    ingameTracker->SetCurrentScore(currentScore);
    ingameTracker->SetCurrentDistance(distanceTravelled);
}

void GameplayManager::StartRoad() {
    if (patchGenerator) patchGenerator->Init(EnvArea::City, true);
}

void GameplayManager::PublishCharacterPosition() {
    if (character) character->SetPlayerPositionVariable();
}

// The vehicle manager hands out a transform, so the Vehicle component is looked up on its object
// and may be absent.
void GameplayManager::EndRiddenVehicleHeadstart() {
    if (!vehicleManager) return;
    if (engine::Transform* ridden = vehicleManager->GetMountedVehicle())
        if (Vehicle* vehicle = ridden->sceneObject().GetComponent<Vehicle>()) vehicle->DisableHeadstartMode();
}

// SetPatternMode and the end of the tutorial both set the traffic through this call, which
// replaces the level rather than adding to it.
void GameplayManager::SignalTrafficLevel(TrafficLevel level) {
    if (vehicleManager) vehicleManager->ShouldShowVehicles(level);
}

void GameplayManager::SignalObstacles(bool value) {
    if (randomizer) randomizer->ShouldObstaclesCome(value);
}

// SetPatternMode calls this on entering Roadblock, and only when carCaptureComplete is set.
void GameplayManager::SignalRoadblock() {
    if (randomizer) randomizer->InstantiateCopChaseStartingBlockade();
}

// Without a vehicle manager the answer is false, so callers need no null test of their own.
bool GameplayManager::CapturableCarWithinReach() const {
    return vehicleManager && vehicleManager->NearbyCarAvailableToMount(false, true);
}

// The police bar's value is used directly as the following cop's distance. Both the chase and its
// cop script may be missing.
void GameplayManager::HandPoliceBarToFollowingCop() {
    if (!copChase) return;
    if (FollowingCop* cop = copChase->GetFollowingCopScript()) cop->SetDistance(policeBarValue);
}

// InputController reacts only while the player is waiting to drag or dragging, so a pause in
// mid-jump keeps the jump state.
void GameplayManager::TellInputPaused() {
    if (inputController) inputController->GamePaused();
}

// Reports the end with the reason "user-quit", where Death sends deathReason. The deathCalled test
// keeps a quit from the death menu from reporting the same run twice.
void GameplayManager::ReportUserQuit() {
    if (deathCalled) return;  // the run's end was already reported
    if (ingameTracker) ingameTracker->RunEnded(distanceTravelled, numCashCollected, "user-quit", currentSessionLength);
}
