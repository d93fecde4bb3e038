// GearMenuScript: the cards of a category, the selected item's buttons,
// buying and wearing.
#include <string>

#include "data/ClothingItemBaseInventory.h"
#include "data/CurrencyManager.h"
#include "data/GameState.h"
#include "data/GameStateManager.h"
#include "data/InventoryManager.h"
#include "menus/DisplayCharacterController.h"
#include "menus/GearItem.h"
#include "menus/GearMenuScript.h"
#include "menus/ScrollSnapper.h"
#include "menus/ShopMenuScript.h"
#include "platform/DebugLog.h"
#include "platform/ObjectRefs.h"
#include "platform/SceneObject.h"
#include "platform/scene/Instantiate.h"

using engine::ObjectRefs;

namespace {
// An item without a cost counts as 0 in its category's currency, so callers need no null test.
Cost PriceOf(const ClothingItemData& item, CurrencyType categoryCurrency) {
    return item.cost ? *item.cost : Cost(0, categoryCurrency);
}
}  // namespace

// Rebuilds the column for one category. The camera goes first, because MoveCameraFor compares the
// new type with currentSubmenu, which must still name the category being left; the old cards go
// before the new ones are made, so that child i stands for item i.
void GearMenuScript::ShowCategory(CostumeItemTypes type) {
    MoveCameraFor(type);
    RemoveCards();
    const Category& category = CategoryOf(type);
    const std::vector<ClothingItemDataPtr>& items = this->*category.list;
    const std::vector<std::string>& pictures = this->*category.pictures;
    if (pictures.size() < items.size())
        engine::DebugLog::Warning("DEBUG: the clothing screen has " + std::to_string(pictures.size()) +
                                  " pictures for " + std::to_string(items.size()) + " items of " +
                                  std::string(CostumeItemTypesName(type)) + "; the others show none");
    // A 1-based position, like currentlySelectedItemIndex: an equipped item at i = 2 gives 3. It
    // stays 0 when nothing in the category is worn.
    int worn = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        engine::SceneObject* card =
            engine::Instantiate(gearItem, scrollviewContent ? &scrollviewContent->transform() : nullptr);
        GearItem* look = card ? card->GetComponent<GearItem>() : nullptr;
        // A null entry still keeps its blank card, made above; leaving out the card as well would
        // shift every later one away from its item.
        if (!items[i]) continue;
        if (look)
            look->SetProperties(i < pictures.size() ? pictures[i] : std::string(),
                                PriceOf(*items[i], category.currency), type, items[i]->status);
        if (items[i]->status == ClothingItemStatus::Equipped) worn = static_cast<int>(i) + 1;
    }
    for (const Category& c : Categories()) ObjectRefs::SetActive(this->*c.inactiveTab, c.type != type);
    if (snapper) snapper->SetNumberOfElements(static_cast<int>(items.size()), worn);
    currentSubmenu = type;
    if (snapper) snapper->SnapToIndex(worn);
    if (type != CostumeItemTypes::Accessories) ObjectRefs::SetActive(accessoriesCamera, false);
}

// Sets only the goal of the glide; the camera is not moved here. Leaving Accessories sends it back
// to the normal pose, while a change such as Top to Shoes returns early and leaves a glide under
// way undisturbed.
void GearMenuScript::MoveCameraFor(CostumeItemTypes type) {
    if (type == CostumeItemTypes::Accessories) {
        target = accessoriesPos;
        targetRot = accessoryRot;
        canLerpPos = true;
        return;
    }
    if (currentSubmenu != CostumeItemTypes::Accessories) return;
    target = normalPos;
    targetRot = normalRot;
    canLerpPos = true;
}

// The old cards go at once, so that no card of the previous category stands
// beside the new ones for the rest of the frame (child i is item i).
void GearMenuScript::RemoveCards() {
    ObjectRefs::DestroyChildrenNow(scrollviewContent ? &scrollviewContent->transform() : nullptr);
}

GearItem* GearMenuScript::CardAt(int index) const {
    if (!scrollviewContent || index < 0 || index >= scrollviewContent->transform().childCount()) return nullptr;
    return scrollviewContent->transform().GetChild(index)->sceneObject().GetComponent<GearItem>();
}

// Turns the 1-based position into a list index: 3 reads items[2], while 0 becomes -1 and gives
// null. The entry itself can be null too, hence the tests in the callers.
ClothingItemDataPtr GearMenuScript::SelectedItem() const {
    const std::vector<ClothingItemDataPtr>& items = ListOf(currentSubmenu);
    const int index = currentlySelectedItemIndex - 1;
    if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
    return items[static_cast<std::size_t>(index)];
}

// The index is stored before the lookup because SelectedItem reads it. If it names no item, the
// name, buttons and character stay as they were. Dressing the character here changes no status and
// saves nothing.
void GearMenuScript::GetGearDetail(int index) {
    currentlySelectedItemIndex = index;
    const ClothingItemDataPtr item = SelectedItem();
    if (!item) return;
    if (itemName) itemName->text = item->name;
    CheckStatus(*item);
    if (characterController) characterController->UpdateCharacter(currentSubmenu, item->uid);
}

void GearMenuScript::CheckStatus(const ClothingItemData& item) {
    ObjectRefs::SetActive(buyButton, item.status == ClothingItemStatus::Locked);
    ObjectRefs::SetActive(equipButton, item.status == ClothingItemStatus::Unlocked);
    ObjectRefs::SetActive(equippedGo, item.status == ClothingItemStatus::Equipped);
    if (item.status != ClothingItemStatus::Locked) return;
    // All four categories are cleared, since the icon and price of the previously open one may
    // still be on.
    for (const Category& c : Categories()) {
        ObjectRefs::SetActive(this->*c.buyIcon, false);
        ObjectRefs::SetActive(this->*c.price, false);
    }
    const Category& own = CategoryOf(currentSubmenu);
    ObjectRefs::SetActive(this->*own.buyIcon, true);
    ObjectRefs::SetActive(this->*own.price, true);
    ObjectRefs::SetText(this->*own.price, std::to_string(PriceOf(item, own.currency).Amount()));
}

void GearMenuScript::BuyCallBack() { Buy(SelectedItem()); }

// A missing wallet is treated like too little money. The item is worn only if UnlockItem reports
// success, and Equip then does the saving.
void GearMenuScript::Buy(const ClothingItemDataPtr& item) {
    if (!item) return;
    const auto& wallet = InventoryManager::Currencies();
    if (!wallet || !wallet->CanAfford(PriceOf(*item, CategoryOf(currentSubmenu).currency))) {
        ShowNotEnoughPopup();
        return;
    }
    ClothingItemBaseInventory* inventory = InventoryManager::Clothing(currentSubmenu);
    if (inventory && inventory->UnlockItem(item->uid, false)) Equip(item);
}

void GearMenuScript::EquipCallBack() {
    const ClothingItemDataPtr item = SelectedItem();
    // Only what is owned can be worn.
    if (item && item->status != ClothingItemStatus::Locked) Equip(item);
}

// With A equipped, B unlocked and C locked, equipping B makes A unlocked and leaves C locked. The
// match becomes Equipped whatever its status was, which is why EquipCallBack turns locked items
// away first. Saving and the card refresh come last because they need the new statuses.
void GearMenuScript::Equip(const ClothingItemDataPtr& item) {
    ClothingItemBaseInventory* inventory = InventoryManager::Clothing(currentSubmenu);
    if (!item || !inventory) return;
    for (const auto& own : inventory->ItemsList()) {
        if (!own) continue;
        if (own->uid == item->uid) own->status = ClothingItemStatus::Equipped;
        else if (own->status == ClothingItemStatus::Equipped) own->status = ClothingItemStatus::Unlocked;
    }
    if (characterController) characterController->UpdateCharacter(currentSubmenu, item->uid);
    SaveCostumesStateToDisk();
    UpdateUI();
}

void GearMenuScript::SaveCostumesStateToDisk() {
    if (const auto& state = GameStateManager::CurrentState()) {
        state->clothingTopsInventory = InventoryManager::ClothingTops();
        state->clothingBottomsInventory = InventoryManager::ClothingBottoms();
        state->clothingAccessoriesInventory = InventoryManager::ClothingAccessories();
        state->footwearInventory = InventoryManager::Footwear();
    }
    GameStateManager::SaveCurrentState();
}

// Refreshes only the status on each card. Inventory entry i is paired with child i, so this relies
// on the cards having been built from a list in the same order.
void GearMenuScript::UpdateUI() {
    const ClothingItemBaseInventory* inventory = InventoryManager::Clothing(currentSubmenu);
    if (!inventory) return;
    const auto& items = inventory->ItemsList();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (GearItem* card = CardAt(static_cast<int>(i)); card && items[i]) card->UpdateProperties(items[i]->status);
}

void GearMenuScript::ShowNotEnoughPopup() {
    // Strictly above the limit: 10 gold shows the not-enough text and its button, 11 shows the box
    // offer instead.
    const bool offer = Gold() > kBoxOfferShownAbove;
    if (mysteryBoxBuyButton) mysteryBoxBuyButton->sceneObject().SetActive(offer);
    ObjectRefs::SetActive(notEnoughCashText, !offer);
    ObjectRefs::SetActive(notEnoughCashButton, !offer);
    ObjectRefs::SetActive(notEnoughPopup, true);
}

void GearMenuScript::HideNotEnoughPopUp() { ObjectRefs::SetActive(notEnoughPopup, false); }

void GearMenuScript::OpenMysteryBox() {
    // The offer appears by kBoxOfferShownAbove, not by the box price, so the gold is checked
    // against the price here; with too little, the tap does nothing.
    if (Gold() < ShopMenuScript::kMysteryBoxPrice) return;
    ShopMenuScript::BuyMysteryBox();
}
