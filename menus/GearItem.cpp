/*
 * Fills a clothing card and switches its marks to match an item's status. Both the first fill and
 * the later refresh go through ShowStatus, which sets every status mark on or off, so a card can
 * pass from one status to another without leftovers. The affordable mark is handled outside it, as
 * it depends on the wallet too.
 */
#include "menus/GearItem.h"

#include "data/CurrencyManager.h"
#include "data/InventoryManager.h"
#include "platform/ObjectRefs.h"
#include "platform/SceneObject.h"

using engine::ObjectRefs;

void GearItem::VisitFields(engine::FieldVisitor& v) {
    v.Field("equippedImage", equippedImage);
    v.Field("unEquippedImage", unEquippedImage);
    v.Field("lockedImage", lockedImage);
    v.Field("itemPreviewImage", itemPreviewImage);
    v.Field("costText", costText);
    v.Field("accessoryImage", accessoryImage);
    v.Field("bottomImage", bottomImage);
    v.Field("shoesImage", shoesImage);
    v.Field("topImage", topImage);
    v.Field("priceGroup", priceGroup);
    v.Field("ownedGroup", ownedGroup);
    v.Field("equippedGroup", equippedGroup);
    v.Field("affordImage", affordImage);
}

void GearItem::SetProperties(const std::string& previewSprite, const Cost& cost, CostumeItemTypes type,
                             ClothingItemStatus status) {
    if (itemPreviewImage) itemPreviewImage->sprite = previewSprite;
    if (costText) costText->text = std::to_string(cost.Amount());
    ObjectRefs::SetActive(accessoryImage, type == CostumeItemTypes::Accessories);
    ObjectRefs::SetActive(topImage, type == CostumeItemTypes::Top);
    ObjectRefs::SetActive(bottomImage, type == CostumeItemTypes::Bottom);
    ObjectRefs::SetActive(shoesImage, type == CostumeItemTypes::Shoes);
    ShowStatus(status);
    const auto& wallet = InventoryManager::Currencies();
    // An item that is owned or worn does not get this mark, however full the wallet is. Without a
    // wallet it stays off.
    ObjectRefs::SetActive(affordImage, status == ClothingItemStatus::Locked && wallet && wallet->CanAfford(cost));
}

// Picture, price and category icon stay as SetProperties left them. The affordable mark goes off
// even for a status of Locked, and it takes another SetProperties to bring it back.
void GearItem::UpdateProperties(ClothingItemStatus status) {
    ShowStatus(status);
    ObjectRefs::SetActive(affordImage, false);
}

// An Unlocked item, for example, shows ownedGroup alone: the lock, the price and both equipped
// marks are off.
void GearItem::ShowStatus(ClothingItemStatus status) {
    ObjectRefs::SetActive(unEquippedImage, false);
    ObjectRefs::SetActive(lockedImage, status == ClothingItemStatus::Locked);
    ObjectRefs::SetActive(equippedImage, status == ClothingItemStatus::Equipped);
    ObjectRefs::SetActive(priceGroup, status == ClothingItemStatus::Locked);
    ObjectRefs::SetActive(ownedGroup, status == ClothingItemStatus::Unlocked);
    ObjectRefs::SetActive(equippedGroup, status == ClothingItemStatus::Equipped);
}
