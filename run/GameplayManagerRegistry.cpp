// GameplayManager: the scene registry and the calls into the run's other
// components. A component type the build does not have yet, or an object the
// scene lacks, leaves its entry null and its calls do nothing.
#include "platform/SceneObject.h"
#include "run/GameplayManager.h"
#include "run_screens/IngameMenuController.h"
#if __has_include("run/PoolManager.h")
#include "run/PoolManager.h"
#define HH_HAVE_POOL_MANAGER 1
#endif
#if __has_include("run/Character.h")
#include "run/Character.h"
#define HH_HAVE_CHARACTER 1
#endif
#if __has_include("run/VehicleManager.h")
#include "run/VehicleManager.h"
#define HH_HAVE_VEHICLE_MANAGER 1
#endif
#if __has_include("run/InputController.h")
#include "run/InputController.h"
#define HH_HAVE_INPUT_CONTROLLER 1
#endif
#if __has_include("run/Randomizer.h")
#include "run/Randomizer.h"
#define HH_HAVE_RANDOMIZER 1
#endif
#if __has_include("run/CopChase.h")
#include "run/CopChase.h"
#include "run/FollowingCop.h"
#define HH_HAVE_COP_CHASE 1
#endif
#if __has_include("run/PostEffects.h")
#include "run/PostEffects.h"
#define HH_HAVE_POST_EFFECTS 1
#endif
#if __has_include("data/IngameTracker.h")
#include "data/IngameTracker.h"
#define HH_HAVE_INGAME_TRACKER 1
#endif
#if __has_include("platform/render/Camera.h")
#include "platform/render/Camera.h"
#define HH_HAVE_CAMERA 1
#endif
#if __has_include("run/PatchGenerator.h")
#include "run/PatchGenerator.h"
#define HH_HAVE_PATCH_GENERATOR 1
#endif
#if __has_include("run_screens/InGameTutorial.h")
#include "run_screens/InGameTutorial.h"
#define HH_HAVE_INGAME_TUTORIAL 1
#endif
#if __has_include("run/Vehicle.h")
#include "run/Vehicle.h"
#define HH_HAVE_VEHICLE 1
#endif

namespace {
template <class T> T* ComponentOn(const char* nameOrPath) {
    engine::SceneObject* object = engine::SceneObject::Find(nameOrPath);
    return object ? object->GetComponent<T>() : nullptr;
}
}  // namespace

void GameplayManager::FillRegistry() {
#ifdef HH_HAVE_POOL_MANAGER
    poolManager = ComponentOn<PoolManager>("PoolManager");
#endif
#ifdef HH_HAVE_CHARACTER
    character = ComponentOn<Character>("Player");
#endif
#ifdef HH_HAVE_VEHICLE_MANAGER
    vehicleManager = ComponentOn<VehicleManager>("VehicleManager");
#endif
#ifdef HH_HAVE_INPUT_CONTROLLER
    inputController = ComponentOn<InputController>("InputController");
#endif
    engine::SceneObject* player = engine::SceneObject::Find("Player");
    playerTransform = player ? &player->transform() : nullptr;
#ifdef HH_HAVE_RANDOMIZER
    randomizer = ComponentOn<Randomizer>("Randomizer");
#endif
#ifdef HH_HAVE_COP_CHASE
    copChase = ComponentOn<CopChase>("CopChase");
#endif
#ifdef HH_HAVE_POST_EFFECTS
    postEffects = ComponentOn<PostEffects>("PostEffects");
#endif
    ingameMenuController = ComponentOn<IngameMenuController>("Canvas");
#ifdef HH_HAVE_INGAME_TRACKER
    ingameTracker = ComponentOn<IngameTracker>("IngameTracker");
#endif
#ifdef HH_HAVE_CAMERA
    mainCamera = ComponentOn<engine::Camera>("CameraGroup/Main Camera");
#endif
#ifdef HH_HAVE_PATCH_GENERATOR
    patchGenerator = ComponentOn<PatchGenerator>("PatchesGroup");
#endif
}

void GameplayManager::FindTutorial() {
#ifdef HH_HAVE_INGAME_TUTORIAL
    inGameTutorial = tutGroup ? tutGroup->GetComponent<InGameTutorial>() : nullptr;
#endif
}

void GameplayManager::TrackerRunStarted() {
#ifdef HH_HAVE_INGAME_TRACKER
    if (ingameTracker) ingameTracker->RunStarted(false);
#endif
}

void GameplayManager::FeedTracker() {
#ifdef HH_HAVE_INGAME_TRACKER
    if (!ingameTracker) return;
    ingameTracker->SetCurrentScore(currentScore);
    ingameTracker->SetCurrentDistance(distanceTravelled);
#endif
}

void GameplayManager::StartRoad() {
#ifdef HH_HAVE_PATCH_GENERATOR
    if (patchGenerator) patchGenerator->Init(EnvArea::City, true);
#endif
}

void GameplayManager::PublishCharacterPosition() {
#ifdef HH_HAVE_CHARACTER
    if (character) character->SetPlayerPositionVariable();
#endif
}

void GameplayManager::EndRiddenVehicleHeadstart() {
#if defined(HH_HAVE_VEHICLE_MANAGER) && defined(HH_HAVE_VEHICLE)
    if (!vehicleManager) return;
    if (engine::Transform* ridden = vehicleManager->GetMountedVehicle())
        if (Vehicle* vehicle = ridden->sceneObject().GetComponent<Vehicle>()) vehicle->DisableHeadstartMode();
#endif
}

void GameplayManager::SignalTrafficLevel([[maybe_unused]] int level) {
#ifdef HH_HAVE_VEHICLE_MANAGER
    if (vehicleManager) vehicleManager->ShouldShowVehicles(level);
#endif
}

void GameplayManager::SignalObstacles([[maybe_unused]] bool value) {
#ifdef HH_HAVE_RANDOMIZER
    if (randomizer) randomizer->ShouldObstaclesCome(value);
#endif
}

void GameplayManager::SignalRoadblock() {
#ifdef HH_HAVE_RANDOMIZER
    if (randomizer) randomizer->InstantiateCopChaseStartingBlockade();
#endif
}

bool GameplayManager::CapturableCarWithinReach() const {
#ifdef HH_HAVE_VEHICLE_MANAGER
    return vehicleManager && vehicleManager->NearbyCarAvailableToMount(false, true);
#else
    return false;
#endif
}

void GameplayManager::HandPoliceBarToFollowingCop() {
#ifdef HH_HAVE_COP_CHASE
    if (!copChase) return;
    if (FollowingCop* cop = copChase->GetFollowingCopScript()) cop->SetDistance(policeBarValue);
#endif
}

void GameplayManager::TellInputPaused() {
#ifdef HH_HAVE_INPUT_CONTROLLER
    if (inputController) inputController->GamePaused();
#endif
}

void GameplayManager::ReportUserQuit() {
    if (deathCalled) return;  // the run's end was already reported
#ifdef HH_HAVE_INGAME_TRACKER
    if (ingameTracker) ingameTracker->RunEnded(distanceTravelled, numCashCollected, "user-quit", currentSessionLength);
#endif
}
