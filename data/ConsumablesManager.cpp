/*
 * Keeps the headstart count between 0 and the int maximum and saves after each call that adds or
 * consumes. Initialize takes over a given count, raising a negative one to 0, and does not save.
 */
#include "data/ConsumablesManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/GameState.h"
#include "data/GameStateManager.h"

void ConsumablesManager::Initialize(const ConsumablesManager& givenConsumablesManager) {
    headstarts = std::max(0, givenConsumablesManager.headstarts);
}

void ConsumablesManager::HandleHeadstartConsumed() { AddToHeadstarts(-1); }

void ConsumablesManager::HandleHeadstartObtained() { AddToHeadstarts(1); }

void ConsumablesManager::AddToHeadstarts(int givenAmount) {
    // Summed in 64 bits so that adding 1 at the int maximum cannot overflow before the clamp;
    // consuming at 0 stays at 0.
    const std::int64_t sum = static_cast<std::int64_t>(headstarts) + givenAmount;
    headstarts = static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
    SaveCurrentStateToDisk();
}

void ConsumablesManager::SaveCurrentStateToDisk() {
    if (const auto& state = GameStateManager::CurrentState()) {
        // lock gives null when no shared_ptr owns this object, and the state then keeps the
        // pointer it had.
        if (auto self = weak_from_this().lock()) state->consumablesManager = self;
    }
    GameStateManager::SaveCurrentState();
}

std::shared_ptr<ConsumablesManager> ConsumablesManager::GetDefaultValueObject() {
    return std::make_shared<ConsumablesManager>();
}
