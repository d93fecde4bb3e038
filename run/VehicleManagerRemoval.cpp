// VehicleManager: removing vehicles and the capture-chase helpers.
#include <algorithm>
#include <cmath>

#include "platform/DebugLog.h"
#include "platform/SceneObject.h"
#include "run/GameplayManager.h"
#include "run/PoolManager.h"
#include "run/Vehicle.h"
#include "run/VehicleManager.h"

namespace {
float PlayerZ() { return GameplayManager::instance ? GameplayManager::instance->GetPlayerPositionZ() : 0; }
}  // namespace

// The one route by which the manager removes a vehicle. The player is detached first, since a
// child would otherwise go away with its parent; the vehicle leaves currentVehicles before it is
// handed over.
void VehicleManager::DestroyVehicle(engine::Transform* vehicle) {
    if (!vehicle) return;
    // The player seated on (or gliding onto) the vehicle stays in the scene.
    if (engine::Transform* player = GameplayManager::playerTransform.Get(); player && player->IsChildOf(vehicle))
        player->SetParent(nullptr, true);
    // The sports car report and the effect cleanup need the Vehicle component, so they come before
    // the object is released.
    if (Vehicle* v = Vehicle::Of(vehicle)) {
        if (v->IsSportsCar() && GameplayManager::instance)
            GameplayManager::instance->SportsCarDestroyed(v->GetOnceMounted());
        v->DestroyWTF();
    }
    // Dead references are dropped in the same pass, which keeps the list from growing over a long
    // run.
    currentVehicles.erase(
        std::remove_if(currentVehicles.begin(), currentVehicles.end(),
                       [&](const engine::Ref<engine::Transform>& r) { return !r || r.Get() == vehicle; }),
        currentVehicles.end());
    if (GameplayManager::poolManager) {
        GameplayManager::poolManager->DestroyVehicle(&vehicle->sceneObject());
        return;
    }
    engine::SceneObject::Destroy(&vehicle->sceneObject());
}

// Clears traffic on both sides of the player: within 50 when the ridden vehicle goes too, within
// 300 when it is spared. A vehicle exactly at the radius stays.
void VehicleManager::DestroyAllVehiclesInVicinity(bool destroyMounted) {
    const float radius = destroyMounted ? 50.0f : 300.0f;
    const float p = PlayerZ();
    const bool tutorial = GameplayManager::instance && GameplayManager::instance->GetTutorialMode();
    std::vector<engine::Transform*> collected;
    for (engine::Transform* t : CurrentVehicles()) {
        if (!destroyMounted && t == currentMounted.Get()) continue;
        const float z = t->position().z;
        if (!(std::fabs(p - z) < radius)) continue;
        Vehicle* v = Vehicle::Of(t);
        const bool capturable = v && v->IsSportsCar();
        if (tutorial && capturable) {
            engine::DebugLog::Info("Didnt destroy sports car in tutorial");
            continue;
        }
        // A sports car ahead is still a possible capture, so only those level with or behind the
        // player are removed, and in the tutorial none.
        if (capturable && z > p) {
            engine::DebugLog::Info("Didnt destroy sports car ahead of you");
            continue;
        }
        collected.push_back(t);
    }
    for (engine::Transform* t : collected) DestroyVehicle(t);
}

// Ignores distance and sports car status; only the ridden and the last ridden vehicle survive.
void VehicleManager::DestroyTutorialFrontCars() {
    std::vector<engine::Transform*> collected;
    for (engine::Transform* t : CurrentVehicles())
        if (t != currentMounted.Get() && t != lastMounted.Get()) collected.push_back(t);
    for (engine::Transform* t : collected) DestroyVehicle(t);
}

void VehicleManager::SetAllOtherCarsUncapturable() {
    for (engine::Transform* t : CurrentVehicles())
        if (t != currentMounted.Get())
            if (Vehicle* v = Vehicle::Of(t)) v->MakeCapturable(false);
}

void VehicleManager::StopCurrentCar() {
    // Between a jump and the next mount nothing is ridden, so the vehicle just left is stopped
    // instead.
    engine::Transform* t = currentMounted.Get() ? currentMounted.Get() : lastMounted.Get();
    if (!t) return;
    if (Vehicle* v = Vehicle::Of(t)) v->StopThisCar();
}

bool VehicleManager::NearbyCarAvailableToMount(bool, bool onlyCheckCapturableCars) const {
    const float p = PlayerZ();
    for (engine::Transform* t : CurrentVehicles()) {
        Vehicle* v = Vehicle::Of(t);
        if (!v || !v->IsMountable()) continue;
        const float z = t->position().z;
        // The window is open at both ends: with the player at z = 100, a vehicle must lie between
        // 107 and 155.
        if (!(z > p + 7 && z < p + 55)) continue;
        if (onlyCheckCapturableCars && !v->IsSportsCar()) continue;
        return true;
    }
    return false;
}
