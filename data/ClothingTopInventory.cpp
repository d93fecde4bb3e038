/*
 * Links the shared clothing logic to the catalogue's tops and to the tops field of the game state.
 */
#include "data/ClothingTopInventory.h"

#include "data/GameItemsCatalogue.h"
#include "data/GameState.h"
#include "data/GameStateManager.h"

void ClothingTopInventory::Initialize(const ClothingItemBaseInventory& givenInventory) {
    // Saved items keep their uid and status; name, type and cost come from the catalogue where the
    // uid matches.
    TakeOver(givenInventory, GameItemsCatalogue::ClothingTops());
}

void ClothingTopInventory::UpdateGameState() {
    if (auto state = GameStateManager::CurrentState()) state->clothingTopsInventory = SelfAs<ClothingTopInventory>();
    GameStateManager::SaveCurrentState();
}

std::shared_ptr<ClothingTopInventory> ClothingTopInventory::GetDefaultValueObject() {
    auto inventory = std::make_shared<ClothingTopInventory>();
    // With true the first top, if there is one, starts out Equipped.
    inventory->FillFirstEver(GameItemsCatalogue::ClothingTops(), true);
    return inventory;
}
