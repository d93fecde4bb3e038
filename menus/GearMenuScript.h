#pragma once
// The clothing screen (type GearScreen), "Canvas/CostumeScreen" of the menu
// scene. One category at a time (accessories, tops, bottoms, shoes) is a
// snapping column of cards (GearItem copies of `gearItem` under
// `scrollviewContent`); the card the list rests on is worn by the display
// character as a preview every frame. A locked item is bought with its
// clothing currency and put on at once; an owned one is put on; short of
// currency, a popup offers a mystery box for gold. Every purchase and change
// of the worn item is saved when it happens, so closing saves nothing.
//
// Each opening (Enable) takes the live inventory lists afresh, dresses the
// character in the worn clothes, chooses the opening tab and stands the
// camera (`normalCamera`) in its opening pose, from which it glides to the
// normal pose; the Accessories tab glides it closer and back. The cards are
// the screen's own; the inventories, wallet and character belong to others.
// Main loop only; the handlers are bound to the screen's buttons.
#include <array>
#include <string>
#include <vector>

#include "data/ClothingEnums.h"
#include "data/ClothingItemData.h"
#include "data/CurrencyType.h"
#include "menus/BaseMenu.h"
#include "platform/Quaternion.h"
#include "platform/Ref.h"
#include "platform/Vector3.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class ClothingItemBaseInventory;
class DisplayCharacterController;
class GearItem;
class ScrollSnapper;

class GearMenuScript : public BaseMenu {
public:
    // Camera poses (world position; Euler degrees).
    static constexpr engine::Vector3 kOpeningPosition{-3.0f, 2.75f, 5.0f};
    static constexpr engine::Vector3 kOpeningRotation{-3.0f, 150.0f, 0.0f};
    static constexpr engine::Vector3 kNormalPosition{-1.75f, 2.75f, 5.0f};
    static constexpr engine::Vector3 kNormalRotation{11.0f, 150.0f, 0.0f};
    static constexpr engine::Vector3 kAccessoriesPosition{0.0f, 2.0f, 3.45f};
    static constexpr engine::Vector3 kAccessoriesRotation{-0.5f, 172.0f, 0.0f};
    // The glide covers this share of the way per second (clamped to the whole way).
    static constexpr float kGlideRate = 3.0f;
    // Closer than this to its target, the camera is put on it and the glide ends.
    static constexpr float kGlideSnapDistance = 0.005f;
    // The box offered by the not-enough popup: shown above this much gold, bought for the box price.
    static constexpr int kBoxOfferShownAbove = 10;

    engine::TemplateRef gearItem;
    engine::ObjectRef<engine::RectTransform> scrollviewContent;
    std::vector<ClothingItemDataPtr> accessoriesGear;
    std::vector<ClothingItemDataPtr> topGear;
    std::vector<ClothingItemDataPtr> bottomGear;
    std::vector<ClothingItemDataPtr> shoesGear;
    std::vector<std::string> accessoryImages;
    std::vector<std::string> topImages;
    std::vector<std::string> bottomImages;
    std::vector<std::string> shoesImages;
    engine::ObjectRef<engine::SceneObject> inactiveAccessoriesImage;
    engine::ObjectRef<engine::SceneObject> inactiveShirtImage;
    engine::ObjectRef<engine::SceneObject> inactiveBottomImage;
    engine::ObjectRef<engine::SceneObject> inactiveShoesImage;
    engine::ObjectRef<ScrollSnapper> snapper;
    engine::ObjectRef<engine::Text> itemName;
    engine::ObjectRef<engine::SceneObject> buyButton;
    engine::ObjectRef<engine::SceneObject> equipButton;
    engine::ObjectRef<engine::SceneObject> equippedGo;
    engine::ObjectRef<engine::SceneObject> buyShirtImage;
    engine::ObjectRef<engine::SceneObject> buyAccesoriesImage;
    engine::ObjectRef<engine::SceneObject> buyBottomImage;
    engine::ObjectRef<engine::SceneObject> buyShoesImage;
    engine::ObjectRef<engine::SceneObject> shirtCost;
    engine::ObjectRef<engine::SceneObject> accesoriesCost;
    engine::ObjectRef<engine::SceneObject> bottomCost;
    engine::ObjectRef<engine::SceneObject> shoesCost;
    engine::ObjectRef<engine::Text> accessoriesAmount;
    engine::ObjectRef<engine::Text> topAmount;
    engine::ObjectRef<engine::Text> bottomAmount;
    engine::ObjectRef<engine::Text> shoesAmount;
    engine::ObjectRef<engine::SceneObject> character;
    engine::ObjectRef<engine::SceneObject> accessoriesCamera;
    engine::ObjectRef<engine::SceneObject> normalCamera;
    engine::ObjectRef<engine::Text> buyButtonText;
    engine::ObjectRef<engine::SceneObject> notEnoughPopup;
    engine::ObjectRef<engine::Button> mysteryBoxBuyButton;
    engine::ObjectRef<engine::SceneObject> notEnoughCashText;
    engine::ObjectRef<engine::SceneObject> notEnoughCashButton;
    engine::ObjectRef<engine::SceneObject> accessoiresIndicator;
    engine::ObjectRef<engine::SceneObject> topIndicator;
    engine::ObjectRef<engine::SceneObject> bottomIndicator;
    engine::ObjectRef<engine::SceneObject> shoesIndicator;

    engine::Ref<DisplayCharacterController> characterController;
    bool canLerpPos = false;
    engine::Vector3 normalPos = kNormalPosition;
    engine::Vector3 accessoriesPos = kAccessoriesPosition;
    engine::Vector3 target = kNormalPosition;
    engine::Quaternion normalRot = engine::Quaternion::Euler(kNormalRotation);
    engine::Quaternion accessoryRot = engine::Quaternion::Euler(kAccessoriesRotation);
    engine::Quaternion targetRot = engine::Quaternion::Euler(kNormalRotation);
    int currentlySelectedItemIndex = 1;  // 1-based from the top
    CostumeItemTypes currentSubmenu = CostumeItemTypes::Top;

    void VisitFields(engine::FieldVisitor& v) override;

    void Enable() override;
    void Disable() override;

    // The tabs.
    void ShowTopGear() { ShowCategory(CostumeItemTypes::Top); }
    void ShowAccessories() { ShowCategory(CostumeItemTypes::Accessories); }
    void ShowBottoms() { ShowCategory(CostumeItemTypes::Bottom); }
    void ShowShoes() { ShowCategory(CostumeItemTypes::Shoes); }

    void BuyCallBack();
    void EquipCallBack();
    void HideNotEnoughPopUp();
    // The popup's offer: a mystery box for the box price in gold.
    void OpenMysteryBox();
    void BackButtonCallBack();
    // The back key: closes the popup first, then the screen.
    void HandleAndroidBackButton();
    // The tab badges: on where a locked item can be paid for.
    void GetGearIndicator();

    // The category's items in list order (the live inventory's list after an opening).
    const std::vector<ClothingItemDataPtr>& ListOf(CostumeItemTypes type) const;
    // The card at list position `index` (0-based), or null.
    GearItem* CardAt(int index) const;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    // What belongs to one category (one row of the category table).
    struct Category {
        CostumeItemTypes type;
        std::vector<ClothingItemDataPtr> GearMenuScript::*list;
        std::vector<std::string> GearMenuScript::*pictures;
        engine::ObjectRef<engine::SceneObject> GearMenuScript::*inactiveTab;
        engine::ObjectRef<engine::SceneObject> GearMenuScript::*badge;
        engine::ObjectRef<engine::SceneObject> GearMenuScript::*buyIcon;
        engine::ObjectRef<engine::SceneObject> GearMenuScript::*price;
        engine::ObjectRef<engine::Text> GearMenuScript::*balance;
        CurrencyType currency;
    };
    static const std::array<Category, 4>& Categories();  // in CostumeItemTypes order
    static const Category& CategoryOf(CostumeItemTypes type);

    void GetCurrentClothes();
    void ShowCategory(CostumeItemTypes type);
    void MoveCameraFor(CostumeItemTypes type);
    void RemoveCards();
    void GetGearDetail(int index);
    void CheckStatus(const ClothingItemData& item);
    void Buy(const ClothingItemDataPtr& item);
    void Equip(const ClothingItemDataPtr& item);
    void SaveCostumesStateToDisk();
    void UpdateUI();
    void ShowNotEnoughPopup();
    void Glide();
    void ShowBalances();
    ClothingItemDataPtr SelectedItem() const;
    static int Gold();
};
