/*
 * Lets code that holds only the clothing base load and save tops; an instance must be owned by a
 * shared_ptr before UpdateGameState stores it.
 */
#pragma once
// The clothing inventory of the Top category.
#include <memory>

#include "data/ClothingItemBaseInventory.h"

class ClothingTopInventory final : public ClothingItemBaseInventory {
public:
    void Initialize(const ClothingItemBaseInventory& givenInventory) override;
    void UpdateGameState() override;

    static std::shared_ptr<ClothingTopInventory> GetDefaultValueObject();
};

using ClothingTopInventoryPtr = std::shared_ptr<ClothingTopInventory>;
