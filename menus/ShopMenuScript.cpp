/*
 * Sells head-starts and mystery boxes for gold, switches between two tabs, and grows or shrinks
 * the shop panel. Enable picks a tab and starts the opening; from then on OnUpdate eases the scale
 * towards target, which opening and closing share. BackButtonCallBack only starts the shrink, and
 * Closed runs when it is done. Whether GameplayManager::instance exists decides the first tab, who
 * handles the back key and what closing leads to. A purchase made on this screen checks the gold
 * first, then hands over the goods, deducts the price and logs the event.
 */
#include "menus/ShopMenuScript.h"

#include <string>

#include "data/Cost.h"
#include "data/CurrencyManager.h"
#include "data/InventoryManager.h"
#include "data/Localization.h"
#include "menus/MenuController.h"
#include "menus/MysteryBoxScript.h"
#include "menus/ScreenScale.h"
#include "platform/ObjectRefs.h"
#include "platform/DebugLog.h"
#include "platform/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"
#include "run/GameController.h"
#include "run/GameplayManager.h"
#include "run_screens/IngameMenuController.h"
#include "services/AnalyticsManager.h"
#include "services/CustomAnalyticsEvent.h"

using engine::ObjectRefs;

namespace {
// Without an analytics service the purchase goes unreported but is otherwise unaffected. The
// currency is fixed text, so this suits gold prices only.
void LogPurchase(CustomAnalyticsEvent event, int price) {
    if (AnalyticsManager::instance)
        AnalyticsManager::instance->LogCustomEvent(ToString(event),
                                                   {{"cost_amount", price}, {"cost_currency", std::string("Premium")}});
}
}  // namespace

// Each row pairs an object path with a localization key. Both labels of a tab, the plain one and
// the one under its Active object, carry the same key, so the caption doesn't change with the tab.
// The table is built on the first call and kept, so the reference stays valid.
const std::vector<Localization::TextRow>& ShopMenuScript::TextRows() {
    static const std::vector<Localization::TextRow> rows = {
        {"ShopScreen/BannerImage/Text", "ShopMenu_HeadingText"},
        {"ShopScreen/ShopBg/BoostsButton/text", "ShopMenu_TabTextBoost"},
        {"ShopScreen/ShopBg/BoostsButton/BoostsButtonActive/text", "ShopMenu_TabTextBoost"},
        {"ShopScreen/ShopBg/BundlesButton/text", "ShopBundle_HeadingText"},
        {"ShopScreen/ShopBg/BundlesButton/BundlesButtonActive/text", "ShopBundle_HeadingText"},
        {"ShopScreen/ShopBg/HeadStartGroup/HeadStartHeading", "ShopBoosts_HeadstartText"},
        {"ShopScreen/ShopBg/HeadStartGroup/Description", "ShopBoosts_HeadStartInfo"},
        {"ShopScreen/ShopBg/MysteryBoxGroup/HeadStartHeading", "ShopMystery_Heading"},
        {"ShopScreen/ShopBg/MysteryBoxGroup/ViewPrizes/text", "ShopMystery_ViewPricesButtonText"},
        {"ShopScreen/ShopBg/MysteryBoxGroup/Description", "ShopMystery_GetExcitingPricesCaptionText"},
        {"ShopScreen/ShopBg/Bundles/Scroll View/Viewport/Content/BuyCashItem3/Description/BestDealTextBg/Label",
         "ShopBundle_MostPopularTagText"},
        {"ShopScreen/NotEnoughCurrencyPopupBundles/Container/HeadingText", "Shopbundle_NotEnoughCurrencyPopUpHeading"},
        {"ShopScreen/NotEnoughCurrencyPopupBundles/Container/DescriptionText",
         "Shopbundle_NotEnoughCurrencyPopUpCaption"},
        {"ShopScreen/NotEnoughCurrencyPopupBundles/Container/Button/ButtonText",
         "Shopbundle_NotEnoughCurrencyPopUpOkButtonText"},
        {"ShopScreen/NotEnoughCurrencyPopupBoosts/Container/HeadingText", "Shopbundle_NotEnoughCurrencyPopUpHeading"},
        {"ShopScreen/NotEnoughCurrencyPopupBoosts/Container/DescriptionText",
         "Shopbundle_NotEnoughCurrencyPopUpCaption"},
        {"ShopScreen/NotEnoughCurrencyPopupBoosts/Container/Button/ButtonText",
         "Shopbundle_NotEnoughCurrencyPopUpOkButtonText"},
    };
    return rows;
}

void ShopMenuScript::VisitFields(engine::FieldVisitor& v) {
    BaseMenu::VisitFields(v);
    v.Field("notEnoughCurrencyPopUpWithOkButtonBundles", notEnoughCurrencyPopUpWithOkButtonBundles);
    v.Field("notEnoughCurrencyPopUpWithOkButtonBundlesText", notEnoughCurrencyPopUpWithOkButtonBundlesText);
    v.Field("notEnoughCurrencyPopUpWithOkButtonBoosts", notEnoughCurrencyPopUpWithOkButtonBoosts);
    v.Field("boostButtonActive", boostButtonActive);
    v.Field("bundleButtonActive", bundleButtonActive);
    v.Field("headStartGroup", headStartGroup);
    v.Field("mysteryBoxGroup", mysteryBoxGroup);
    v.Field("bundlesGroup", bundlesGroup);
    v.Field("notEnoughPopup", notEnoughPopup);
    v.Field("headstartText", headstartText);
    v.Field("prizesPopup", prizesPopup);
}

bool ShopMenuScript::InRun() { return GameplayManager::instance != nullptr; }

// With no wallet the balance counts as 0, so both price checks fail and the buyer sees the popup
// instead of a purchase.
int ShopMenuScript::Gold() {
    const auto& wallet = InventoryManager::Currencies();
    return wallet ? wallet->GetBalance(CurrencyType::Premium) : 0;
}

void ShopMenuScript::Init() {
    if (!InRun()) BaseMenu::Init();
}

// Hides at once, without the shrink and without Closed. It leaves canLerp and canClose as they
// are; Enable sets both again.
void ShopMenuScript::Disable() {
    sceneObject().SetActive(false);
    transform().SetLocalScale({kHiddenScale, kHiddenScale, kHiddenScale});
}

void ShopMenuScript::Enable() {
    sceneObject().SetActive(true);
    ObjectRefs::SetActive(notEnoughPopup, false);
    // A run always opens on Bundles. In the menu scene Boosts is the default, unless
    // canOpenBundles asks for the other tab.
    bool bundles = InRun();
    if (menuController && menuController->canOpenBundles) bundles = true;
    if (bundles) ShowBundles();
    else ShowBoosts();
    ObjectRefs::SetActive(prizesPopup, false);
    RefreshHeadstartText();
    const float opening = ScreenScale::kOpeningScale;
    transform().SetLocalScale({opening, opening, opening});
    // A finished close leaves target at zero, so it has to be set back here or the panel would
    // shrink as soon as it opened.
    target = normalScale;
    canLerp = true;
    // A close cut short (the panel hidden mid-shrink) must not close the panel again.
    canClose = false;
}

void ShopMenuScript::RefreshHeadstartText() {
    const auto& consumables = InventoryManager::Consumables();
    ObjectRefs::SetText(headstartText, Localization::GetText("ShopBoosts_HeadStartQuantityText") + " " +
                                           std::to_string(consumables ? consumables->Headstarts() : 0));
}

// Sets all five tab objects, as ShowBundles does, so the result doesn't depend on which tab was
// open before.
void ShopMenuScript::ShowBoosts() {
    ObjectRefs::SetActive(boostButtonActive, true);
    ObjectRefs::SetActive(bundleButtonActive, false);
    ObjectRefs::SetActive(headStartGroup, true);
    ObjectRefs::SetActive(mysteryBoxGroup, true);
    ObjectRefs::SetActive(bundlesGroup, false);
}

void ShopMenuScript::ShowBundles() {
    ObjectRefs::SetActive(boostButtonActive, false);
    ObjectRefs::SetActive(bundleButtonActive, true);
    ObjectRefs::SetActive(headStartGroup, false);
    ObjectRefs::SetActive(mysteryBoxGroup, false);
    ObjectRefs::SetActive(bundlesGroup, true);
}

void ShopMenuScript::BuyHeadStart() {
    // Exactly the price is enough: 5 gold passes, 4 brings up the popup and buys nothing.
    if (Gold() < kHeadstartPrice) {
        ObjectRefs::SetActive(notEnoughCurrencyPopUpWithOkButtonBoosts, true);
        return;
    }
    if (const auto& consumables = InventoryManager::Consumables()) consumables->HandleHeadstartObtained();
    // Has to follow the grant, since the label is rebuilt from the current head-start count.
    RefreshHeadstartText();
    if (const auto& wallet = InventoryManager::Currencies())
        wallet->Deduct(Cost(kHeadstartPrice, CurrencyType::Premium));
    engine::DebugLog::Info("Gold after the head-start purchase: " + std::to_string(Gold()));
    LogPurchase(CustomAnalyticsEvent::headstart_purchased, kHeadstartPrice);
}

// Holds the gold check that BuyMysteryBox leaves to its callers: 9 gold stops here, 10 goes on.
void ShopMenuScript::OpenMysteryBox() {
    if (Gold() < kMysteryBoxPrice) {
        ObjectRefs::SetActive(notEnoughCurrencyPopUpWithOkButtonBoosts, true);
        return;
    }
    BuyMysteryBox();
}

void ShopMenuScript::BuyMysteryBox() {
    if (GameController::instance) {
        GameController::instance->DetermineMysteryBox();
        GameController::instance->ShowMysteryBox();
    }
    if (const auto& wallet = InventoryManager::Currencies())
        wallet->Deduct(Cost(kMysteryBoxPrice, CurrencyType::Premium));
    LogPurchase(CustomAnalyticsEvent::mystery_box_purchased, kMysteryBoxPrice);
}

void ShopMenuScript::ShowPrizes() { ObjectRefs::SetActive(prizesPopup, true); }
void ShopMenuScript::HidePrizes() { ObjectRefs::SetActive(prizesPopup, false); }

void ShopMenuScript::NotEnoughCurrencyPopUpOkCallbackBoosts() {
    ShowBoosts();
    ObjectRefs::SetActive(notEnoughCurrencyPopUpWithOkButtonBoosts, false);
}

void ShopMenuScript::NotEnoughCurrencyPopUpOkCallbackBBundles() {
    ShowBundles();
    ObjectRefs::SetText(notEnoughCurrencyPopUpWithOkButtonBundlesText, "You don't have enough currency!");
    ObjectRefs::SetActive(notEnoughCurrencyPopUpWithOkButtonBundles, false);
}

void ShopMenuScript::ShowPurchaseNonSuccessful() {
    ObjectRefs::SetActive(notEnoughCurrencyPopUpWithOkButtonBundles, true);
}

// Only turns the animation round: the panel stays active until OnUpdate has shrunk it to target,
// and Closed does the rest. If the opening is still running, it heads for zero as well, because
// both read the same target.
void ShopMenuScript::BackButtonCallBack() {
    engine::DebugLog::Info("HomeButtonCallBack");
    target = engine::Vector3::Zero();
    canClose = true;
}

// Closes one layer per call, trying the prizes popup and the two currency popups first; the shop
// itself starts to close only when none of them is shown.
void ShopMenuScript::HandleAndroidBackButton() {
    if (ObjectRefs::IsShown(prizesPopup)) HidePrizes();
    else if (ObjectRefs::IsShown(notEnoughCurrencyPopUpWithOkButtonBoosts)) NotEnoughCurrencyPopUpOkCallbackBoosts();
    else if (ObjectRefs::IsShown(notEnoughCurrencyPopUpWithOkButtonBundles)) NotEnoughCurrencyPopUpOkCallbackBBundles();
    else BackButtonCallBack();
}

void ShopMenuScript::OnUpdate() {
    if (canLerp && ScreenScale::Towards(transform(), target, ScreenScale::kOpenRate)) canLerp = false;
    if (canClose && ScreenScale::Towards(transform(), target, ScreenScale::kCloseRate)) {
        // Cleared before the call so that one close runs Closed once.
        canClose = false;
        Closed();
    }
    // In a run the in-run screen controller hands the panel the key before it
    // hides it: one back step per press, whichever of the two updates first.
    // While a mystery-box screen is open over the shop, the key is the box screen's.
    if (!InRun() && engine::Input::BackPressed() && !MysteryBoxScript::AnyShown()) HandleAndroidBackButton();
}

void ShopMenuScript::Closed() {
    // In a run the in-run controller switches the panel off, and neither previousMenu nor
    // canOpenBundles is touched.
    if (InRun()) {
        if (GameplayManager::ingameMenuController) GameplayManager::ingameMenuController->SetShop(false);
        return;
    }
    if (menuController) {
        menuController->ShowMenu(menuController->previousMenu);
        // The request for Bundles holds for one visit; the next opening in the menu scene starts
        // on Boosts unless it is made again.
        menuController->canOpenBundles = false;
    }
}
