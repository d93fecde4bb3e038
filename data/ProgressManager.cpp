/*
 * Builds the live missions manager and statistics from the current game state, putting defaults in
 * place of either part the save lacks.
 */
#include "data/ProgressManager.h"

#include "data/GameState.h"
#include "data/GameStateManager.h"
#include "platform/DebugLog.h"

void ProgressManager::Initialize() {
    const auto& state = GameStateManager::CurrentState();
    // Without a state both pointers keep what they held, which is nullptr before the first
    // successful call.
    if (!state) {
        engine::DebugLog::Error("ProgressManager.Initialize: no game state");
        return;
    }
    // Each call makes new objects, so pointers copied earlier still refer to the old ones.
    missionsManager = std::make_shared<::MissionsManager>();
    if (state->missionsManager) {
        missionsManager->Initialize(*state->missionsManager);
    } else {
        engine::DebugLog::Warning("ProgressManager: the saved game has no missionsManager; starting it anew");
        missionsManager->Initialize(*::MissionsManager::GetDefaultValueObject());
    }
    statsManager = std::make_shared<StatsManager>();
    statsManager->Initialize(state->statsManager ? *state->statsManager : *StatsManager::GetDefaultValueObject());
}

void ProgressManager::ResetForTests() {
    missionsManager.reset();
    statsManager.reset();
}
