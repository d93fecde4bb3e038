/*
 * Assembles a new player's state by asking each store class for its default object.
 * GameStateManager::Initialize uses it when no saved state could be loaded. The result is only
 * returned: making it current and saving it is up to the caller.
 */
#include "data/GameState.h"

#include "data/ClothingAccessoryInventory.h"
#include "data/ClothingBottomInventory.h"
#include "data/ClothingFootwearInventory.h"
#include "data/ClothingTopInventory.h"
#include "data/ConsumablesManager.h"
#include "data/CurrencyManager.h"
#include "data/MissionsManager.h"
#include "data/ProgressManager.h"
#include "data/SportsCarInventory.h"
#include "data/StatsManager.h"

std::shared_ptr<GameState> GameState::GetFirstEverGameState() {
    // At start-up GameStateManager::CurrentState() is still null while these parts are built, so
    // none of them may depend on it.
    auto state = std::make_shared<GameState>();
    state->currencyAccounts = CurrencyManager::GetDefaultValueObject();
    state->sportsCarsInventory = SportsCarInventory::GetDefaultValueObject();
    state->clothingTopsInventory = ClothingTopInventory::GetDefaultValueObject();
    state->clothingBottomsInventory = ClothingBottomInventory::GetDefaultValueObject();
    state->clothingAccessoriesInventory = ClothingAccessoryInventory::GetDefaultValueObject();
    state->footwearInventory = ClothingFootwearInventory::GetDefaultValueObject();
    state->consumablesManager = ConsumablesManager::GetDefaultValueObject();
    state->missionsManager = MissionsManager::GetDefaultValueObject();
    state->statsManager = StatsManager::GetDefaultValueObject();
    state->distanceRemainingForNextSportsCar = ProgressManager::TotalDistanceToNextSportsCar();
    return state;
}
