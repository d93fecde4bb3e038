#include "menus/VisitMenuIndicator.h"

#include "data/CurrencyManager.h"
#include "data/InventoryManager.h"

namespace {
template <class Inventory>
int AffordableLocked(const std::shared_ptr<Inventory>& inventory, const CurrencyManager& wallet) {
    if (!inventory) return 0;
    int count = 0;
    for (const auto& item : inventory->ItemsList())
        if (item && item->cost && wallet.CanAfford(*item->cost) && item->status == ClothingItemStatus::Locked) ++count;
    return count;
}
}  // namespace

int VisitMenuIndicator::GetGearIndicator() const {
    const auto& wallet = InventoryManager::Currencies();
    if (!wallet) return 0;
    return AffordableLocked(InventoryManager::ClothingTops(), *wallet) +
           AffordableLocked(InventoryManager::ClothingAccessories(), *wallet) +
           AffordableLocked(InventoryManager::ClothingBottoms(), *wallet) +
           AffordableLocked(InventoryManager::Footwear(), *wallet);
}

int VisitMenuIndicator::GetShopIndicator() const {
    const auto& wallet = InventoryManager::Currencies();
    const int gold = wallet ? wallet->GetBalance(CurrencyType::Premium) : 0;
    if (gold > kShopBadgeTwoAbove) return 2;
    if (gold > kShopBadgeOneAbove) return 1;
    return 0;
}
