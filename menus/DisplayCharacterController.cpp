/*
 * Shows the chosen clothes on a character model by switching its tagged mesh objects. One path
 * changes a single category for a given uid; the other reads the equipped items from the
 * inventories and dresses the whole model.
 */
#include "menus/DisplayCharacterController.h"

#include "data/ClothingItemBaseInventory.h"
#include "data/InventoryManager.h"
#include "menus/ClothingItemIdentifier.h"
#include "platform/SceneObject.h"

namespace {
// If several items are Equipped the last in the list wins. If none is, or the inventory is
// missing, the field keeps its earlier value.
template <class Inventory> void TakeEquipped(const std::shared_ptr<Inventory>& inventory, int& field) {
    if (!inventory) return;
    for (const auto& item : inventory->ItemsList())
        if (item && item->status == ClothingItemStatus::Equipped) field = item->uid;
}
}  // namespace

void DisplayCharacterController::UpdateCharacter(CostumeItemTypes type, int uid) {
    for (ClothingItemIdentifier* id : GetComponentsInChildren<ClothingItemIdentifier>(true)) {
        // Objects of other categories are skipped, so the rest of the outfit stays.
        if (id->type != type) continue;
        if (id->uid == uid) EnableItem(&id->transform());
        else DisableItem(&id->transform());
    }
}

void DisplayCharacterController::UpdateCharacterForMainMenu() {
    // The four uids are refreshed before the loop, which compares each object with the uid of its
    // own category. Uids are therefore matched only within a category.
    TakeEquipped(InventoryManager::ClothingTops(), equipedIdTop);
    TakeEquipped(InventoryManager::ClothingBottoms(), equipedIdBottom);
    TakeEquipped(InventoryManager::Footwear(), equipedIdShoes);
    TakeEquipped(InventoryManager::ClothingAccessories(), equipedIdAccessories);
    for (ClothingItemIdentifier* id : GetComponentsInChildren<ClothingItemIdentifier>(true)) {
        int worn = equipedIdAccessories;
        switch (id->type) {
            case CostumeItemTypes::Top: worn = equipedIdTop; break;
            case CostumeItemTypes::Bottom: worn = equipedIdBottom; break;
            case CostumeItemTypes::Shoes: worn = equipedIdShoes; break;
            case CostumeItemTypes::Accessories: worn = equipedIdAccessories; break;
        }
        if (id->uid == worn) EnableItem(&id->transform());
        else DisableItem(&id->transform());
    }
}

void DisplayCharacterController::EnableItem(engine::Transform* item) {
    if (item) item->sceneObject().SetActive(true);
}

void DisplayCharacterController::DisableItem(engine::Transform* item) {
    if (item) item->sceneObject().SetActive(false);
}
