#pragma once
// The shop: gold (Premium) for one head-start (5), one mystery box (10) or
// cash through the gold-to-cash cards (IAPItem). Two tabs, Boosts and
// Bundles. In the menu scene it is the ShopScreen switched by MenuController;
// in the run scene it is the in-run shop panel of IngameMenuController
// (SetShop, ShowShop). It opens by growing from half size and closes by
// shrinking to nothing, then returns to the previous menu screen or hides
// the panel. Answers the back key itself while shown. Main loop only.
#include <vector>

#include "data/Localization.h"
#include "menus/BaseMenu.h"
#include "platform/Vector3.h"

class ShopMenuScript : public BaseMenu {
public:
    engine::ObjectRef<engine::SceneObject> notEnoughCurrencyPopUpWithOkButtonBundles;
    engine::ObjectRef<engine::SceneObject> notEnoughCurrencyPopUpWithOkButtonBundlesText;
    engine::ObjectRef<engine::SceneObject> notEnoughCurrencyPopUpWithOkButtonBoosts;
    engine::ObjectRef<engine::SceneObject> boostButtonActive;
    engine::ObjectRef<engine::SceneObject> bundleButtonActive;
    engine::ObjectRef<engine::SceneObject> headStartGroup;
    engine::ObjectRef<engine::SceneObject> mysteryBoxGroup;
    engine::ObjectRef<engine::SceneObject> bundlesGroup;
    engine::ObjectRef<engine::SceneObject> notEnoughPopup;
    engine::ObjectRef<engine::SceneObject> headstartText;
    engine::ObjectRef<engine::SceneObject> prizesPopup;

    bool canLerp = false;
    bool canClose = false;
    engine::Vector3 normalScale = engine::Vector3::One();
    engine::Vector3 target = engine::Vector3::One();

    static constexpr int kHeadstartPrice = 5;
    static constexpr int kMysteryBoxPrice = 10;
    // The scale a hidden shop is left at.
    static constexpr float kHiddenScale = 0.75f;

    // The shop screen's fixed texts (paths below the canvas), one table for
    // both scenes that hold a shop.
    static const std::vector<Localization::TextRow>& TextRows();

    void VisitFields(engine::FieldVisitor& v) override;

    void Init() override;
    void Disable() override;
    void Enable() override;

    void ShowBoosts();
    void ShowBundles();
    void BuyHeadStart();
    void OpenMysteryBox();
    void ShowPrizes();
    void HidePrizes();
    void NotEnoughCurrencyPopUpOkCallbackBoosts();
    void NotEnoughCurrencyPopUpOkCallbackBBundles();
    void ShowPurchaseNonSuccessful();
    // Rolls a box, opens its screen, then takes the box price in gold and
    // reports the purchase; the caller has checked the gold.
    static void BuyMysteryBox();
    void BackButtonCallBack();
    void HandleAndroidBackButton();

protected:
    void OnUpdate() override;

private:
    void RefreshHeadstartText();
    void Closed();
    static int Gold();
    static bool InRun();
};
