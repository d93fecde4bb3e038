/*
 * Keeps one instance alive across scene loads and has it initialize the data managers. A duplicate
 * returns before that step, so the managers are not initialized a second time.
 */
#include "run/PersistentObjectsHelper.h"

#include "data/DiskDataReader.h"
#include "data/GameStateManager.h"
#include "data/InventoryManager.h"
#include "data/ProgressManager.h"
#include "platform/SceneObject.h"
#include "services/AnalyticsManager.h"

PersistentObjectsHelper* PersistentObjectsHelper::instance = nullptr;

void PersistentObjectsHelper::OnCreate() {
    if (instance) {
        engine::SceneObject::Destroy(&sceneObject());
        return;
    }
    instance = this;
    engine::SceneObject::DontDestroyOnLoad(&sceneObject());
    DiskDataReader::Initialize();
    GameStateManager::Initialize();
    InventoryManager::Initialize();
    ProgressManager::Initialize();
}

void PersistentObjectsHelper::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the surviving instance.
    if (instance == this) instance = nullptr;
}

void PersistentObjectsHelper::OnApplicationQuit() {
    if (AnalyticsManager::instance) AnalyticsManager::instance->LogLastEventBeforeQuit();
}
