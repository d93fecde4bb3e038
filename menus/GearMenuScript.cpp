/*
 * Runs the clothing screen: it dresses the display character, picks the category to open on,
 * glides the camera and keeps balances and badges current. Enable copies the item lists, sets the
 * camera's start and target, and then has GetCurrentClothes dress the character and open a
 * category. From then on OnUpdate does the work of each frame, beginning with the item the scroll
 * list has snapped to. The code shared by the four categories goes through one table of member
 * pointers, so a step written once serves them all.
 */
#include "menus/GearMenuScript.h"

#include <algorithm>

#include "data/ClothingItemBaseInventory.h"
#include "data/CurrencyManager.h"
#include "data/InventoryManager.h"
#include "data/PlayerProfile.h"
#include "menus/DisplayCharacterController.h"
#include "menus/MenuController.h"
#include "menus/MysteryBoxScript.h"
#include "menus/ScrollSnapper.h"
#include "platform/ObjectRefs.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/input/Input.h"

using engine::ObjectRefs;

void GearMenuScript::VisitFields(engine::FieldVisitor& v) {
    BaseMenu::VisitFields(v);
    v.Field("gearItem", gearItem);
    v.Field("scrollviewContent", scrollviewContent);
    v.Field("accessoryImages", accessoryImages);
    v.Field("topImages", topImages);
    v.Field("bottomImages", bottomImages);
    v.Field("shoesImages", shoesImages);
    v.Field("inactiveAccessoriesImage", inactiveAccessoriesImage);
    v.Field("inactiveShirtImage", inactiveShirtImage);
    v.Field("inactiveBottomImage", inactiveBottomImage);
    v.Field("inactiveShoesImage", inactiveShoesImage);
    v.Field("snapper", snapper);
    v.Field("itemName", itemName);
    v.Field("buyButton", buyButton);
    v.Field("equipButton", equipButton);
    v.Field("equippedGo", equippedGo);
    v.Field("buyShirtImage", buyShirtImage);
    v.Field("buyAccesoriesImage", buyAccesoriesImage);
    v.Field("buyBottomImage", buyBottomImage);
    v.Field("buyShoesImage", buyShoesImage);
    v.Field("shirtCost", shirtCost);
    v.Field("accesoriesCost", accesoriesCost);
    v.Field("bottomCost", bottomCost);
    v.Field("shoesCost", shoesCost);
    v.Field("accessoriesAmount", accessoriesAmount);
    v.Field("topAmount", topAmount);
    v.Field("bottomAmount", bottomAmount);
    v.Field("shoesAmount", shoesAmount);
    v.Field("character", character);
    v.Field("accessoriesCamera", accessoriesCamera);
    v.Field("normalCamera", normalCamera);
    v.Field("buyButtonText", buyButtonText);
    v.Field("notEnoughPopup", notEnoughPopup);
    v.Field("mysteryBoxBuyButton", mysteryBoxBuyButton);
    v.Field("notEnoughCashText", notEnoughCashText);
    v.Field("notEnoughCashButton", notEnoughCashButton);
    v.Field("accessoiresIndicator", accessoiresIndicator);
    v.Field("topIndicator", topIndicator);
    v.Field("bottomIndicator", bottomIndicator);
    v.Field("shoesIndicator", shoesIndicator);
}

// Each row ties a category to its members and its currency. The rows must stand in the order of
// the CostumeItemTypes values, because CategoryOf uses the value as the index; a row out of place
// would show one category's items with another's pictures and prices.
const std::array<GearMenuScript::Category, 4>& GearMenuScript::Categories() {
    using G = GearMenuScript;
    static const std::array<Category, 4> categories = {{
        {CostumeItemTypes::Accessories, &G::accessoriesGear, &G::accessoryImages, &G::inactiveAccessoriesImage,
         &G::accessoiresIndicator, &G::buyAccesoriesImage, &G::accesoriesCost, &G::accessoriesAmount,
         CurrencyType::ClothingAccessories},
        {CostumeItemTypes::Top, &G::topGear, &G::topImages, &G::inactiveShirtImage, &G::topIndicator, &G::buyShirtImage,
         &G::shirtCost, &G::topAmount, CurrencyType::ClothingTop},
        {CostumeItemTypes::Bottom, &G::bottomGear, &G::bottomImages, &G::inactiveBottomImage, &G::bottomIndicator,
         &G::buyBottomImage, &G::bottomCost, &G::bottomAmount, CurrencyType::ClothingBottom},
        {CostumeItemTypes::Shoes, &G::shoesGear, &G::shoesImages, &G::inactiveShoesImage, &G::shoesIndicator,
         &G::buyShoesImage, &G::shoesCost, &G::shoesAmount, CurrencyType::Footwear},
    }};
    return categories;
}

// The index is not range-checked, so the type must be one of the four in the table.
const GearMenuScript::Category& GearMenuScript::CategoryOf(CostumeItemTypes type) {
    return Categories()[static_cast<std::size_t>(type)];
}

// The reference is to the screen's own list, which Enable replaces at each visit.
const std::vector<ClothingItemDataPtr>& GearMenuScript::ListOf(CostumeItemTypes type) const {
    return this->*CategoryOf(type).list;
}

int GearMenuScript::Gold() {
    const auto& wallet = InventoryManager::Currencies();
    return wallet ? wallet->GetBalance(CurrencyType::Premium) : 0;
}

void GearMenuScript::OnCreate() {
    characterController.Reset(character ? character->GetComponent<DisplayCharacterController>() : nullptr);
}

// The controller is fetched before GetCurrentClothes, which skips the dressing without it. The
// lists are also filled before that call, since it goes on to show a category.
void GearMenuScript::Enable() {
    characterController.Reset(character ? character->GetComponent<DisplayCharacterController>() : nullptr);
    for (const Category& c : Categories()) {
        // A category without an inventory gets an empty list, so nothing remains from an earlier
        // visit.
        const ClothingItemBaseInventory* inventory = InventoryManager::Clothing(c.type);
        this->*c.list = inventory ? inventory->ItemsList() : std::vector<ClothingItemDataPtr>{};
    }
    currentSubmenu = CostumeItemTypes::Top;
    if (normalCamera) {
        normalCamera->transform().SetPosition(kOpeningPosition);
        normalCamera->transform().SetRotation(engine::Quaternion::Euler(kOpeningRotation));
    }
    // The camera now stands at the opening pose while the target is the normal one. Setting
    // canLerpPos lets Glide carry it across over the next frames.
    target = normalPos;
    targetRot = normalRot;
    canLerpPos = true;
    sceneObject().SetActive(true);
    GetCurrentClothes();
    ObjectRefs::SetActive(notEnoughPopup, false);
}

void GearMenuScript::Disable() { sceneObject().SetActive(false); }

// Dresses the character in every item marked Equipped, then chooses the category to show. Without
// a controller the dressing is skipped, but a category is still opened.
void GearMenuScript::GetCurrentClothes() {
    for (CostumeItemTypes type :
         {CostumeItemTypes::Accessories, CostumeItemTypes::Top, CostumeItemTypes::Bottom, CostumeItemTypes::Shoes}) {
        const ClothingItemBaseInventory* inventory = InventoryManager::Clothing(type);
        if (!inventory || !characterController) continue;
        for (const auto& item : inventory->ItemsList())
            if (item && item->status == ClothingItemStatus::Equipped)
                characterController->UpdateCharacter(type, item->uid);
    }
    // The flag is set only when a category with an affordable locked item is found, so until then
    // each visit looks again. If only Bottom has one, Top and Accessories are passed over, Bottom
    // opens and the flag becomes 1; later visits open on the tops.
    if (PlayerProfile::GetHasSeenGearScreenTutorial() == 0) {
        // The first visits open on a category with something to buy, once there is one.
        for (CostumeItemTypes type : {CostumeItemTypes::Top, CostumeItemTypes::Accessories, CostumeItemTypes::Bottom,
                                      CostumeItemTypes::Shoes}) {
            const ClothingItemBaseInventory* inventory = InventoryManager::Clothing(type);
            if (!inventory || inventory->CountAffordableLocked() == 0) continue;
            ShowCategory(type);
            PlayerProfile::SetHasSeenGearScreenTutorial(1);
            return;
        }
    }
    ShowTopGear();
}

void GearMenuScript::OnUpdate() {
    // The index is read first because the detail shown next belongs to it. Without a snapper,
    // index 1 is used.
    currentlySelectedItemIndex = snapper ? snapper->GetElementIndex() : 1;
    GetGearDetail(currentlySelectedItemIndex);
    Glide();
    ShowBalances();
    GetGearIndicator();
    // While a mystery-box screen is open over this one, the back key is the box screen's.
    if (engine::Input::BackPressed() && !MysteryBoxScript::AnyShown()) HandleAndroidBackButton();
}

void GearMenuScript::Glide() {
    if (!canLerpPos || !normalCamera) return;
    engine::Transform& camera = normalCamera->transform();
    // The share is capped at 1 so that a long frame lands on the target and does not overshoot it.
    // A share of 0.25 turns a gap of 8 into 6, then 4.5.
    const float share = std::min(engine::Time::DeltaTime() * kGlideRate, 1.0f);
    const engine::Vector3 position = engine::Vector3::Lerp(camera.position(), target, share);
    camera.SetPosition(position);
    camera.SetRotation(engine::Quaternion::Lerp(camera.rotation(), targetRot, share));
    // Steps by a share of the remaining gap only creep closer, so the last stretch is closed by a
    // jump. The position alone decides: once it is near enough, the rotation is set to its target
    // as well, whatever angle is left, and the glide stops until canLerpPos is set again.
    if (engine::Vector3::Distance(position, target) >= kGlideSnapDistance) return;
    camera.SetPosition(target);
    camera.SetRotation(targetRot);
    canLerpPos = false;
}

// Without a wallet the texts keep what they last showed.
void GearMenuScript::ShowBalances() {
    const auto& wallet = InventoryManager::Currencies();
    for (const Category& c : Categories())
        if (const auto& text = this->*c.balance; text && wallet)
            text->text = std::to_string(wallet->GetBalance(c.currency));
}

// All badges go off before any goes on, so a category whose last affordable item was bought, or
// whose inventory is missing, ends the call without one.
void GearMenuScript::GetGearIndicator() {
    for (const Category& c : Categories()) ObjectRefs::SetActive(this->*c.badge, false);
    for (const Category& c : Categories()) {
        const ClothingItemBaseInventory* inventory = InventoryManager::Clothing(c.type);
        if (inventory && inventory->CountAffordableLocked() > 0) ObjectRefs::SetActive(this->*c.badge, true);
    }
}

void GearMenuScript::BackButtonCallBack() {
    if (menuController) menuController->ShowMenu(MenuType::MainMenuScreen);
}

// An open not-enough popup takes the back key first. The player needs a second press to leave for
// the main menu.
void GearMenuScript::HandleAndroidBackButton() {
    if (notEnoughPopup && notEnoughPopup->activeInHierarchy()) {
        HideNotEnoughPopUp();
        return;
    }
    BackButtonCallBack();
}
