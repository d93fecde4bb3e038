/*
 * Carries the logic the clothing categories share: finding an item, refreshing it from the
 * catalogue, unlocking it and filling a first inventory. The lists hold shared pointers, so
 * copying a list shares its items. An unlock makes its checks first, then sets the status, logs,
 * pays and lets the derived class save.
 */
#include "data/ClothingItemBaseInventory.h"

#include <string>

#include "data/InventoryManager.h"
#include "services/AnalyticsManager.h"

ClothingItemDataPtr ClothingItemBaseInventory::GetItemForID(int uid) const {
    for (const auto& item : listOfItems)
        if (item && item->uid == uid) return item;
    return nullptr;
}

// Each item is tested against the full wallet, so with 100 in hand two items at 80 count as 2.
int ClothingItemBaseInventory::CountAffordableLocked() const {
    const auto& wallet = InventoryManager::Currencies();
    if (!wallet) return 0;
    int count = 0;
    for (const auto& item : listOfItems)
        if (item && item->cost && wallet->CanAfford(*item->cost) && item->status == ClothingItemStatus::Locked) ++count;
    return count;
}

void ClothingItemBaseInventory::UpdateStats(const std::vector<ClothingItemDataPtr>& list) {
    for (const auto& own : listOfItems) {
        if (!own) continue;
        for (const auto& row : list) {
            if (!row || row->uid != own->uid) continue;
            // After FillFirstEver an item can be the very object in the catalogue list, and then
            // there is nothing to copy.
            if (row != own) {
                own->name = row->name;
                own->type = row->type;
                own->cost = row->cost;
            }
            break;
        }
    }
}

ClothingItemDataPtr ClothingItemBaseInventory::UnlockItem(int uid, bool freeReward) {
    ClothingItemDataPtr item = GetItemForID(uid);
    // An item already unlocked or worn stops here, so a repeated call does not charge again.
    if (!item || item->status != ClothingItemStatus::Locked) return nullptr;
    const auto& wallet = InventoryManager::Currencies();
    // An item without a price is free to unlock.
    const Cost cost = item->cost ? *item->cost : Cost(0, CurrencyType::Standard);
    if (!freeReward && (!wallet || !wallet->CanAfford(cost))) return nullptr;

    item->status = ClothingItemStatus::Unlocked;
    if (AnalyticsManager::instance)
        AnalyticsManager::instance->LogCustomEvent(
            "costume_item_unlocked", {{"item_type", std::string(CostumeItemTypesName(item->type))},
                                      {"item_id", item->uid},
                                      {"item_cost_amount", cost.Amount()},
                                      {"item_cost_currency", std::string(CurrencyTypeName(cost.Currency()))}});
    // The wallet is not null here, because the check above has refused a paid unlock without one.
    if (!freeReward) wallet->Deduct(cost);
    // Comes last so that the save follows both the new status and the payment.
    UpdateGameState();
    return item;
}

void ClothingItemBaseInventory::TakeOver(const ClothingItemBaseInventory& givenInventory,
                                         const std::vector<ClothingItemDataPtr>& catalogueList) {
    // Both inventories now point to the same items, so the refresh below reaches those of
    // givenInventory too.
    listOfItems = givenInventory.listOfItems;
    UpdateStats(catalogueList);
}

void ClothingItemBaseInventory::FillFirstEver(const std::vector<ClothingItemDataPtr>& catalogueList, bool wearFirst) {
    // These are the catalogue's own records, so the Equipped mark below is set on the catalogue's
    // item as well.
    listOfItems = catalogueList;
    if (wearFirst && !listOfItems.empty() && listOfItems.front())
        listOfItems.front()->status = ClothingItemStatus::Equipped;
}
