/*
 * Binds footwear to the unlock flow of the base, where a successful UnlockItem calls the
 * UpdateGameState declared here to store the inventory and save.
 */
#pragma once
// The clothing inventory of the Shoes category.
#include <memory>

#include "data/ClothingItemBaseInventory.h"

class ClothingFootwearInventory final : public ClothingItemBaseInventory {
public:
    void Initialize(const ClothingItemBaseInventory& givenInventory) override;
    void UpdateGameState() override;

    static std::shared_ptr<ClothingFootwearInventory> GetDefaultValueObject();
};

using ClothingFootwearInventoryPtr = std::shared_ptr<ClothingFootwearInventory>;
