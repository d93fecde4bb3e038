/*
 * Ties the shared clothing logic to the accessories list of the catalogue and to the accessories
 * field of the game state.
 */
#include "data/ClothingAccessoryInventory.h"

#include "data/GameItemsCatalogue.h"
#include "data/GameState.h"
#include "data/GameStateManager.h"

void ClothingAccessoryInventory::Initialize(const ClothingItemBaseInventory& givenInventory) {
    TakeOver(givenInventory, GameItemsCatalogue::ClothingAccessories());
}

void ClothingAccessoryInventory::UpdateGameState() {
    // SelfAs needs a shared_ptr to own this object already; otherwise shared_from_this throws
    // std::bad_weak_ptr.
    if (auto state = GameStateManager::CurrentState())
        state->clothingAccessoriesInventory = SelfAs<ClothingAccessoryInventory>();
    GameStateManager::SaveCurrentState();
}

std::shared_ptr<ClothingAccessoryInventory> ClothingAccessoryInventory::GetDefaultValueObject() {
    auto inventory = std::make_shared<ClothingAccessoryInventory>();
    // With false the statuses stay as the catalogue has them, and no first item is put on.
    inventory->FillFirstEver(GameItemsCatalogue::ClothingAccessories(), false);
    return inventory;
}
