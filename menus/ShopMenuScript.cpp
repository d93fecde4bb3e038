#include "menus/ShopMenuScript.h"

#include <string>

#include "data/Cost.h"
#include "data/CurrencyManager.h"
#include "data/InventoryManager.h"
#include "data/Localization.h"
#include "menus/MenuController.h"
#include "platform/DebugLog.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"
#include "run/GameController.h"
#include "run/GameplayManager.h"
#include "run_screens/IngameMenuController.h"
#include "services/AnalyticsManager.h"
#include "services/CustomAnalyticsEvent.h"

namespace {
constexpr float kOpenRate = 15;
constexpr float kCloseRate = 25;
constexpr float kSnapDistance = 0.005f;

void SetActive(const engine::ObjectRef<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

bool IsShown(const engine::ObjectRef<engine::SceneObject>& object) { return object && object->activeSelf(); }

void SetText(const engine::ObjectRef<engine::SceneObject>& object, const std::string& text) {
    if (!object) return;
    if (auto* widget = object->GetComponent<engine::Text>()) widget->text = text;
}

void LogPurchase(CustomAnalyticsEvent event, int price) {
    if (AnalyticsManager::instance)
        AnalyticsManager::instance->LogCustomEvent(ToString(event),
                                                   {{"cost_amount", price}, {"cost_currency", std::string("Premium")}});
}

// Moves the scale towards the target; true once it has arrived.
bool ScaleTowards(engine::Transform& t, const engine::Vector3& target, float rate) {
    t.SetLocalScale(engine::Vector3::Lerp(t.localScale(), target, rate * engine::Time::DeltaTime()));
    if (engine::Vector3::Distance(t.localScale(), target) >= kSnapDistance) return false;
    t.SetLocalScale(target);
    return true;
}
}  // namespace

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

int ShopMenuScript::Gold() {
    const auto& wallet = InventoryManager::Currencies();
    return wallet ? wallet->GetBalance(CurrencyType::Premium) : 0;
}

void ShopMenuScript::Init() {
    if (!InRun()) BaseMenu::Init();
}

void ShopMenuScript::Disable() {
    sceneObject().SetActive(false);
    transform().SetLocalScale({0.75f, 0.75f, 0.75f});
}

void ShopMenuScript::Enable() {
    sceneObject().SetActive(true);
    SetActive(notEnoughPopup, false);
    bool bundles = InRun();
    if (menuController && menuController->canOpenBundles) bundles = true;
    if (bundles) ShowBundles();
    else ShowBoosts();
    SetActive(prizesPopup, false);
    RefreshHeadstartText();
    transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    target = normalScale;
    canLerp = true;
    // A close cut short (the panel hidden mid-shrink) must not close the panel again.
    canClose = false;
}

void ShopMenuScript::RefreshHeadstartText() {
    const auto& consumables = InventoryManager::Consumables();
    SetText(headstartText, Localization::GetText("ShopBoosts_HeadStartQuantityText") + " " +
                               std::to_string(consumables ? consumables->Headstarts() : 0));
}

void ShopMenuScript::ShowBoosts() {
    SetActive(boostButtonActive, true);
    SetActive(bundleButtonActive, false);
    SetActive(headStartGroup, true);
    SetActive(mysteryBoxGroup, true);
    SetActive(bundlesGroup, false);
}

void ShopMenuScript::ShowBundles() {
    SetActive(boostButtonActive, false);
    SetActive(bundleButtonActive, true);
    SetActive(headStartGroup, false);
    SetActive(mysteryBoxGroup, false);
    SetActive(bundlesGroup, true);
}

void ShopMenuScript::BuyHeadStart() {
    if (Gold() < kHeadstartPrice) {
        SetActive(notEnoughCurrencyPopUpWithOkButtonBoosts, true);
        return;
    }
    if (const auto& consumables = InventoryManager::Consumables()) consumables->HandleHeadstartObtained();
    RefreshHeadstartText();
    if (const auto& wallet = InventoryManager::Currencies())
        wallet->Deduct(Cost(kHeadstartPrice, CurrencyType::Premium));
    engine::DebugLog::Info("Gold after the head-start purchase: " + std::to_string(Gold()));
    LogPurchase(CustomAnalyticsEvent::headstart_purchased, kHeadstartPrice);
}

void ShopMenuScript::OpenMysteryBox() {
    if (Gold() < kMysteryBoxPrice) {
        SetActive(notEnoughCurrencyPopUpWithOkButtonBoosts, true);
        return;
    }
    if (GameController::instance) {
        GameController::instance->DetermineMysteryBox();
        GameController::instance->ShowMysteryBox();
    }
    if (const auto& wallet = InventoryManager::Currencies())
        wallet->Deduct(Cost(kMysteryBoxPrice, CurrencyType::Premium));
    LogPurchase(CustomAnalyticsEvent::mystery_box_purchased, kMysteryBoxPrice);
}

void ShopMenuScript::ShowPrizes() { SetActive(prizesPopup, true); }
void ShopMenuScript::HidePrizes() { SetActive(prizesPopup, false); }

void ShopMenuScript::NotEnoughCurrencyPopUpOkCallbackBoosts() {
    ShowBoosts();
    SetActive(notEnoughCurrencyPopUpWithOkButtonBoosts, false);
}

void ShopMenuScript::NotEnoughCurrencyPopUpOkCallbackBBundles() {
    ShowBundles();
    SetText(notEnoughCurrencyPopUpWithOkButtonBundlesText, "You don't have enough currency!");
    SetActive(notEnoughCurrencyPopUpWithOkButtonBundles, false);
}

void ShopMenuScript::ShowPurchaseNonSuccessful() { SetActive(notEnoughCurrencyPopUpWithOkButtonBundles, true); }

void ShopMenuScript::BackButtonCallBack() {
    engine::DebugLog::Info("HomeButtonCallBack");
    target = engine::Vector3::Zero();
    canClose = true;
}

void ShopMenuScript::HandleAndroidBackButton() {
    if (IsShown(prizesPopup)) HidePrizes();
    else if (IsShown(notEnoughCurrencyPopUpWithOkButtonBoosts)) NotEnoughCurrencyPopUpOkCallbackBoosts();
    else if (IsShown(notEnoughCurrencyPopUpWithOkButtonBundles)) NotEnoughCurrencyPopUpOkCallbackBBundles();
    else BackButtonCallBack();
}

void ShopMenuScript::OnUpdate() {
    if (canLerp && ScaleTowards(transform(), target, kOpenRate)) canLerp = false;
    if (canClose && ScaleTowards(transform(), target, kCloseRate)) {
        canClose = false;
        Closed();
    }
    if (engine::Input::BackPressed()) HandleAndroidBackButton();
}

void ShopMenuScript::Closed() {
    if (InRun()) {
        if (GameplayManager::ingameMenuController) GameplayManager::ingameMenuController->SetShop(false);
        return;
    }
    if (menuController) {
        menuController->ShowMenu(menuController->previousMenu);
        menuController->canOpenBundles = false;
    }
}
