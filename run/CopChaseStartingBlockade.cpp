/*
 * Compares z positions on each update: a roadblock at z 200 fires once the player is beyond 175.
 */
#include "run/CopChaseStartingBlockade.h"

#include "platform/SceneObject.h"
#include "run/GameplayManager.h"

void CopChaseStartingBlockade::OnUpdate() {
    GameplayManager* run = GameplayManager::instance.Get();
    if (!run || run->GetPlayerPositionZ() <= transform().position().z - kFireDistance) return;
    run->CopChaseStartingBlockadeBroken();
    SetEnabled(false);
}
