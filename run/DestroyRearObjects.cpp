/*
 * Watches how far the player is beyond the object's end and hands the object to whichever manager
 * removes its kind. With the end at z 100, an ordinary object goes after 113 and a patch after
 * 150.
 */
#include "run/DestroyRearObjects.h"

#include "platform/SceneObject.h"
#include "run/GameplayManager.h"
#include "run/Patch.h"
#include "run/PoolManager.h"
#include "run/Vehicle.h"
#include "run/VehicleManager.h"

void DestroyRearObjects::OnStart() {
    engine::Transform* point = transform().Find("EndPoint");
    end = point ? point : &transform();
}

void DestroyRearObjects::OnUpdate() {
    GameplayManager* run = GameplayManager::instance.Get();
    if (!run || handedOff) return;
    const float pz = run->GetPlayerPositionZ();
    const float e = (end ? end.Get() : &transform())->position().z;
    // Serves patches too, since their margin is the larger one.
    if (pz <= e + kObjectMargin) return;
    engine::SceneObject& self = sceneObject();
    if (GetComponent<Patch>()) {
        if (pz <= e + kPatchMargin) return;
        // Set before the handover, so an object that lives on for some frames is not handed over
        // twice.
        handedOff = true;
        if (GameplayManager::poolManager) GameplayManager::poolManager->DestroyPatch(&self);
        else PoolManager::Destroy(&self);
        return;
    }
    handedOff = true;
    if (GetComponent<Vehicle>() && GameplayManager::vehicleManager) {
        GameplayManager::vehicleManager->DestroyVehicle(&transform());
        return;
    }
    PoolManager::Destroy(&self);
}
