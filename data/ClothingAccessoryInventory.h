/*
 * Gives the shared clothing base its accessories parts: which catalogue list refreshes the items
 * and which game state field receives the inventory.
 */
#pragma once
// The clothing inventory of the Accessories category.
#include <memory>

#include "data/ClothingItemBaseInventory.h"

class ClothingAccessoryInventory final : public ClothingItemBaseInventory {
public:
    void Initialize(const ClothingItemBaseInventory& givenInventory) override;
    void UpdateGameState() override;

    static std::shared_ptr<ClothingAccessoryInventory> GetDefaultValueObject();
};

using ClothingAccessoryInventoryPtr = std::shared_ptr<ClothingAccessoryInventory>;
