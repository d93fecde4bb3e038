/*
 * Funnels creation and removal of run objects through a few thin wrappers. The member functions
 * end in DestroyObject, which ignores null and objects already marked destroyed, so asking twice
 * is harmless. The static functions can be called without a manager at hand: they use the run's
 * one when it exists and otherwise destroy directly under the same checks.
 */
#include "run/PoolManager.h"

#include "platform/SceneObject.h"
#include "platform/scene/Instantiate.h"
#include "run/GameplayManager.h"

engine::SceneObject* PoolManager::SpawnVehicle(const engine::TemplateRef& vehicleToSpawn) {
    return engine::Instantiate(vehicleToSpawn);
}

void PoolManager::DestroyVehicle(engine::SceneObject* vehicleToDestroy) { DestroyObject(vehicleToDestroy); }
void PoolManager::DestroyPatch(engine::SceneObject* patchToDestroy) { DestroyObject(patchToDestroy); }
void PoolManager::DestroyCollectable(engine::SceneObject* collectableToDestroy) { DestroyObject(collectableToDestroy); }

void PoolManager::DestroyObject(engine::SceneObject* objectToDestroy) {
    if (objectToDestroy && !objectToDestroy->IsDestroyed()) engine::SceneObject::Destroy(objectToDestroy);
}

void PoolManager::Destroy(engine::SceneObject* object) {
    if (GameplayManager::poolManager) GameplayManager::poolManager->DestroyObject(object);
    else if (object && !object->IsDestroyed()) engine::SceneObject::Destroy(object);
}

void PoolManager::RemoveCollectable(engine::SceneObject* collectable) {
    if (GameplayManager::poolManager) GameplayManager::poolManager->DestroyCollectable(collectable);
    else Destroy(collectable);
}
