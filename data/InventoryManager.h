#pragma once
// Holder of the live wallet, garage, clothing inventories and head-start
// stock, built once at start-up from the current game state (after
// GameStateManager::Initialize, before ProgressManager::Initialize). Every
// accessor returns nullptr before Initialize.
#include <memory>

#include "data/ClothingAccessoryInventory.h"
#include "data/ClothingBottomInventory.h"
#include "data/ClothingFootwearInventory.h"
#include "data/ClothingTopInventory.h"
#include "data/ConsumablesManager.h"
#include "data/CurrencyManager.h"
#include "data/SportsCarInventory.h"

class InventoryManager {
public:
    static void Initialize();

    static const CurrencyManagerPtr& Currencies() { return currenciesManager; }
    static const SportsCarInventoryPtr& SportsCars() { return sportsCars; }
    static const ClothingTopInventoryPtr& ClothingTops() { return clothingItemsTops; }
    static const ClothingBottomInventoryPtr& ClothingBottoms() { return clothingItemsBottoms; }
    static const ClothingAccessoryInventoryPtr& ClothingAccessories() { return clothingItemsAccessories; }
    static const ClothingFootwearInventoryPtr& Footwear() { return clothingItemsFootwear; }
    static const ConsumablesManagerPtr& Consumables() { return consumablesManager; }
    // The clothing inventory of a category.
    static ClothingItemBaseInventory* Clothing(CostumeItemTypes type);

    // Drops every live store (tests).
    static void ResetForTests();

private:
    static inline CurrencyManagerPtr currenciesManager;
    static inline SportsCarInventoryPtr sportsCars;
    static inline ClothingTopInventoryPtr clothingItemsTops;
    static inline ClothingBottomInventoryPtr clothingItemsBottoms;
    static inline ClothingAccessoryInventoryPtr clothingItemsAccessories;
    static inline ClothingFootwearInventoryPtr clothingItemsFootwear;
    static inline ConsumablesManagerPtr consumablesManager;
};
