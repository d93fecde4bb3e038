#pragma once
// The common base of the four clothing inventories: the category's items in
// table order, each with its status. Unlocking saves the game state; main
// thread only. The live inventories are held by InventoryManager.
#include <memory>
#include <vector>

#include "data/ClothingItemData.h"

class ClothingItemBaseInventory : public std::enable_shared_from_this<ClothingItemBaseInventory> {
public:
    virtual ~ClothingItemBaseInventory() = default;

    std::vector<ClothingItemDataPtr> listOfItems;

    // Takes the saved inventory's items, then refreshes their table values
    // from the category's catalogue list.
    virtual void Initialize(const ClothingItemBaseInventory& givenInventory) = 0;
    // Puts this inventory into its field of the current game state and saves.
    virtual void UpdateGameState() = 0;

    const std::vector<ClothingItemDataPtr>& ItemsList() const { return listOfItems; }
    // Copies name, type and cost by uid from the given list; uid and status stay.
    void UpdateStats(const std::vector<ClothingItemDataPtr>& list);
    // Unlocks a Locked item, paying its cost unless freeReward; nullptr when refused.
    ClothingItemDataPtr UnlockItem(int uid, bool freeReward);
    ClothingItemDataPtr GetItemForID(int uid) const;
    // The Locked items whose cost the live wallet can pay.
    int CountAffordableLocked() const;

protected:
    void TakeOver(const ClothingItemBaseInventory& givenInventory,
                  const std::vector<ClothingItemDataPtr>& catalogueList);
    // The first-ever content: the catalogue's records, the first one worn when wearFirst.
    void FillFirstEver(const std::vector<ClothingItemDataPtr>& catalogueList, bool wearFirst);
    template <class T> std::shared_ptr<T> SelfAs() { return std::static_pointer_cast<T>(shared_from_this()); }
};

using ClothingItemBaseInventoryPtr = std::shared_ptr<ClothingItemBaseInventory>;
