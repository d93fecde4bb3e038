/*
 * Connects the shared clothing logic with the catalogue's bottoms and with their field in the game
 * state.
 */
#include "data/ClothingBottomInventory.h"

#include "data/GameItemsCatalogue.h"
#include "data/GameState.h"
#include "data/GameStateManager.h"

void ClothingBottomInventory::Initialize(const ClothingItemBaseInventory& givenInventory) {
    TakeOver(givenInventory, GameItemsCatalogue::ClothingBottoms());
}

void ClothingBottomInventory::UpdateGameState() {
    // The state receives a pointer to this object, not a copy, so later changes made here show
    // there too.
    if (auto state = GameStateManager::CurrentState())
        state->clothingBottomsInventory = SelfAs<ClothingBottomInventory>();
    GameStateManager::SaveCurrentState();
}

std::shared_ptr<ClothingBottomInventory> ClothingBottomInventory::GetDefaultValueObject() {
    auto inventory = std::make_shared<ClothingBottomInventory>();
    // With true the first catalogue item, if there is one, starts out Equipped.
    inventory->FillFirstEver(GameItemsCatalogue::ClothingBottoms(), true);
    return inventory;
}
