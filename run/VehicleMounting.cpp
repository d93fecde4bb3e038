// Vehicle: mounting and unmounting, the capturable state and the timed speed change.
#include "platform/SceneObject.h"
#include "platform/scene/Instantiate.h"
#include "run/GameplayManager.h"
#include "run/PulsatingAnimation.h"
#include "run/Vehicle.h"
#include "run/VehicleManager.h"
#include "run_screens/IngameMenuController.h"

namespace {
// The timed speed change: a boost adds kBoostSpeed to the base speed, a slow-down
// scales it by kSlowDownFactor; either lasts kSpeedChangeTime seconds.
constexpr float kBoostSpeed = 20;
constexpr float kSlowDownFactor = 0.65f;
constexpr float kSpeedChangeTime = 1.5f;
}  // namespace

// A head start returns early with five times the mounted speed, so that path spawns no warning
// icon, smoke or cop chase. Otherwise a sports car starts the chase and the other types get the
// warning icon.
void Vehicle::MountVehicle(bool) {
    mountedState = MountedState::Mounted;
    switchState = SwitchState::SwitchDisabled;
    switchingLanes = false;
    onceMounted = true;
    GameplayManager* run = GameplayManager::instance.Get();

    if (run && run->GetHeadStartMode()) {
        wantedSpeed = mountedSpeed * 5;
        DestroyChild("Glow");
        DestroyChild("ArrowGroup");
        return;
    }
    if (vehicleType != VehicleType::SportsCar) {
        // `PatienceStep` counts this value down by frame time, so a limit of 10 becomes 20000 and
        // will hardly run out during a tutorial ride.
        if (run && run->GetTutorialMode()) angryLimit *= 2000;
        SpawnWTFAngry();
        DestroyChild("ArrowGroup");
    } else {
        // A player who was just revived does not trigger the chase again by landing on a sports
        // car.
        if (run && !run->GetJustRevived()) run->StartSportsCarCopChase(false);
        DestroyChild("Glow");
        DestroyChild("ArrowGroup");
        if (IngameMenuController* screens = GameplayManager::ingameMenuController.Get())
            screens->SetHoldOnMessageText("");
    }
    wantedSpeed = mountedSpeed;
    if (VehicleManager* traffic = GameplayManager::vehicleManager.Get())
        if (!traffic->GetCarSmoke().empty()) engine::Instantiate(traffic->GetCarSmoke(), &transform());
}

// The sports car's `normalSpeed` must be replaced before it is copied into `wantedSpeed`, or the
// car would head for its old speed. The doubled acceleration stays in force afterwards.
void Vehicle::UnMountVehicle() {
    if (vehicleType == VehicleType::SportsCar) normalSpeed = 20;
    mountedState = MountedState::Justleft;
    wantedSpeed = normalSpeed;
    tutorialFrontCar = false;
    acceleration *= 2;
    DestroyWTF();
}

// Turns the vehicle into a sports car or back to a normal one, replacing the patience along with
// the type: 150000 in effect never runs out, while 10 does so quickly.
void Vehicle::MakeCapturable(bool value) {
    if (value) {
        vehicleType = VehicleType::SportsCar;
        angryLimit = 150000;
        if (!glowTemplate.empty()) {
            glow = engine::Instantiate(glowTemplate, &transform());
            if (engine::SceneObject* g = glow.Get()) g->SetActive(true);
        }
    } else {
        vehicleType = VehicleType::Normal;
        angryLimit = 10;
        if (engine::SceneObject* g = glow.Get()) {
            // A glow with a pulsating component is told to end through that component; only one
            // without it is deactivated directly.
            if (PulsatingAnimation* pulse = g->GetComponentInChildren<PulsatingAnimation>(true)) pulse->DisableGlow();
            else g->SetActive(false);
        }
    }
}

// Works from the base speed, not the current `wantedSpeed`, so repeated calls restart the timer
// without stacking. From a base of 30 a positive change gives 50; zero or a negative one gives
// 19.5.
void Vehicle::ChangeSpeed(float change) {
    const bool mountedBase = IsMounted() || vehicleType == VehicleType::SportsCarAI;
    const float base = mountedBase ? mountedSpeed : normalSpeed;
    wantedSpeed = change > 0 ? base + kBoostSpeed : base * kSlowDownFactor;
    increasedSpeedTime = kSpeedChangeTime;
    speedChanged = true;
}
