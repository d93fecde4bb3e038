/*
 * Supplies the two steps the clothing base leaves open, for bottoms, and a factory whose inventory
 * starts with the first catalogue item worn.
 */
#pragma once
// The clothing inventory of the Bottom category.
#include <memory>

#include "data/ClothingItemBaseInventory.h"

class ClothingBottomInventory final : public ClothingItemBaseInventory {
public:
    void Initialize(const ClothingItemBaseInventory& givenInventory) override;
    void UpdateGameState() override;

    static std::shared_ptr<ClothingBottomInventory> GetDefaultValueObject();
};

using ClothingBottomInventoryPtr = std::shared_ptr<ClothingBottomInventory>;
