/*
 * Builds the live stores from the current game state, one TakeOver call for each saved field. A
 * field missing from the save starts from its type's default value, so an incomplete save still
 * gives a full set of stores. The accessors then hand out these objects until Initialize replaces
 * them or ResetForTests drops them.
 */
#include "data/InventoryManager.h"

#include <string>

#include "data/GameState.h"
#include "data/GameStateManager.h"
#include "platform/DebugLog.h"

namespace {

// A new live object taking over the loaded one of a field (or, for a save that
// lacks the field, the first-ever one).
template <class T> std::shared_ptr<T> TakeOver(const std::shared_ptr<T>& loaded, const char* field) {
    // T has to offer GetDefaultValueObject, a default constructor and an Initialize that takes
    // another T.
    std::shared_ptr<T> source = loaded;
    if (!source) {
        engine::DebugLog::Warning(std::string("InventoryManager: the saved game has no ") + field +
                                  "; starting it anew");
        source = T::GetDefaultValueObject();
    }
    auto live = std::make_shared<T>();
    live->Initialize(*source);
    return live;
}

}  // namespace

void InventoryManager::Initialize() {
    const auto& state = GameStateManager::CurrentState();
    // Without a state the stores are left as they were, which is null on a first call.
    if (!state) {
        engine::DebugLog::Error("InventoryManager.Initialize: no game state");
        return;
    }
    // The wallet comes before the garage: building the garage saves, and a save attaches
    // Currencies() to the state.
    currenciesManager = TakeOver(state->currencyAccounts, "currencyAccounts");
    sportsCars = TakeOver(state->sportsCarsInventory, "sportsCarsInventory");  // merges with the car table and saves
    clothingItemsTops = TakeOver(state->clothingTopsInventory, "clothingTopsInventory");
    clothingItemsBottoms = TakeOver(state->clothingBottomsInventory, "clothingBottomsInventory");
    clothingItemsAccessories = TakeOver(state->clothingAccessoriesInventory, "clothingAccessoriesInventory");
    clothingItemsFootwear = TakeOver(state->footwearInventory, "footwearInventory");
    consumablesManager = TakeOver(state->consumablesManager, "consumablesManager");
}

void InventoryManager::ResetForTests() {
    currenciesManager.reset();
    sportsCars.reset();
    clothingItemsTops.reset();
    clothingItemsBottoms.reset();
    clothingItemsAccessories.reset();
    clothingItemsFootwear.reset();
    consumablesManager.reset();
}

// The pointer does not own the inventory, and it is null before Initialize or for a type outside
// the four cases.
ClothingItemBaseInventory* InventoryManager::Clothing(CostumeItemTypes type) {
    switch (type) {
        case CostumeItemTypes::Accessories: return clothingItemsAccessories.get();
        case CostumeItemTypes::Top: return clothingItemsTops.get();
        case CostumeItemTypes::Bottom: return clothingItemsBottoms.get();
        case CostumeItemTypes::Shoes: return clothingItemsFootwear.get();
    }
    return nullptr;
}
