#include "menus/VisitMenuIndicator.h"

#include "data/CurrencyManager.h"
#include "data/InventoryManager.h"

int VisitMenuIndicator::GetGearIndicator() const {
    int count = 0;
    for (CostumeItemTypes type :
         {CostumeItemTypes::Top, CostumeItemTypes::Accessories, CostumeItemTypes::Bottom, CostumeItemTypes::Shoes})
        if (const ClothingItemBaseInventory* inventory = InventoryManager::Clothing(type))
            count += inventory->CountAffordableLocked();
    return count;
}

int VisitMenuIndicator::GetShopIndicator() const {
    const auto& wallet = InventoryManager::Currencies();
    const int gold = wallet ? wallet->GetBalance(CurrencyType::Premium) : 0;
    if (gold > kShopBadgeTwoAbove) return 2;
    if (gold > kShopBadgeOneAbove) return 1;
    return 0;
}
