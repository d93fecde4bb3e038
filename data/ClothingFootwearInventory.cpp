/*
 * Applies the shared clothing logic to the catalogue's footwear and keeps the result in the
 * footwear field of the game state.
 */
#include "data/ClothingFootwearInventory.h"

#include "data/GameItemsCatalogue.h"
#include "data/GameState.h"
#include "data/GameStateManager.h"

void ClothingFootwearInventory::Initialize(const ClothingItemBaseInventory& givenInventory) {
    TakeOver(givenInventory, GameItemsCatalogue::ClothingFootwear());
}

void ClothingFootwearInventory::UpdateGameState() {
    if (auto state = GameStateManager::CurrentState()) state->footwearInventory = SelfAs<ClothingFootwearInventory>();
    // Runs even without a current state, since the check above guards only the assignment.
    GameStateManager::SaveCurrentState();
}

std::shared_ptr<ClothingFootwearInventory> ClothingFootwearInventory::GetDefaultValueObject() {
    auto inventory = std::make_shared<ClothingFootwearInventory>();
    // With true the first pair in the catalogue, if there is one, starts out Equipped.
    inventory->FillFirstEver(GameItemsCatalogue::ClothingFootwear(), true);
    return inventory;
}
