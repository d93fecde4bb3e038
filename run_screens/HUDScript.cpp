/*
 * Turns balance events into animated numbers. An event sets up a count for its currency and may
 * spawn a fly-in; OnUpdate then advances the running counts and, once all three are idle, writes
 * the wallet's balances over the texts. The counts work from the number on screen and not from the
 * wallet, so that idle refresh is what brings the bar back to the truth. The three currencies
 * share one set of routines through Count, a bundle of references to the fields of one currency.
 */
#include "run_screens/HUDScript.h"

#include <cmath>

#include "data/CurrencyManager.h"
#include "data/InventoryManager.h"
#include "platform/ObjectRefs.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/render/Animator.h"
#include "platform/scene/Instantiate.h"
#include "platform/ui/Button.h"
#include "platform/ui/NumberFormat.h"
#include "platform/ui/Text.h"
#include "run/GameController.h"
#include "run/GameplayManager.h"
#include "run/RunText.h"
#include "run_screens/IngameMenuController.h"
#include "menus/MenuController.h"

namespace {
void SetTrigger(engine::Transform* icon, const char* trigger) {
    if (!icon) return;
    if (auto* animator = icon->sceneObject().GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}

// Reads the starting number back from the text itself; a missing or unreadable text counts as 0.
int ShownNumber(engine::SceneObject* text) {
    if (!text) return 0;
    auto* widget = text->GetComponent<engine::Text>();
    long long value = 0;
    if (!widget || !engine::ParseThousands(widget->text, &value)) return 0;
    return static_cast<int>(value);
}

void ShowNumber(engine::SceneObject* text, int value) {
    engine::ObjectRefs::SetText(text, IngameMenuController::FormatWhole(value));
}

void MakeInteractable(engine::SceneObject* button) {
    if (!button) return;
    if (auto* widget = button->GetComponent<engine::Button>()) widget->interactable = true;
}
}  // namespace

void HUDScript::VisitFields(engine::FieldVisitor& v) {
    v.Field("premiumCurrencyHUDText", premiumCurrencyHUDText);
    v.Field("gearsCurrencyHUDText", gearsCurrencyHUDText);
    v.Field("cashCurrencyHUDText", cashCurrencyHUDText);
    v.Field("coinHudPosition", coinHudPosition);
    v.Field("cashHudPosition", cashHudPosition);
    v.Field("gearHudPosition", gearHudPosition);
    v.Field("coinPlusButton", coinPlusButton);
    v.Field("cashPlusButto", cashPlusButto);
    v.Field("gearPlusButto", gearPlusButto);
    v.Field("cashAnimTemplate", cashAnimTemplate);
    v.Field("goldAnimTemplate", goldAnimTemplate);
    v.Field("gearAnimTemplate", gearAnimTemplate);
    v.Field("duration", duration);
}

// Count is passed by value, but its first four members are references, so Step and StartCount
// change the fields of this object. Text and icon are plain pointers fetched anew on each call and
// may be null; do not keep a Count beyond the frame.
HUDScript::Count HUDScript::CashCount() {
    return {canLerpCash, cashStartAmount, cashfinalAmount, cashlerp, cashCurrencyHUDText.Get(), cashHudPosition.Get()};
}
HUDScript::Count HUDScript::CoinCount() {
    return {canLerpCoins,         coinStartAmount, coinfinalAmount, coinlerp, premiumCurrencyHUDText.Get(),
            coinHudPosition.Get()};
}
HUDScript::Count HUDScript::GearCount() {
    return {canLerpGear, gearStartAmount, gearfinalAmount, gearlerp, gearsCurrencyHUDText.Get(), gearHudPosition.Get()};
}

void HUDScript::OnCreate() {
    // In a run OpenShop goes through the in-game menu controller, so the menu scene's switcher is
    // looked up only outside one.
    if (GameplayManager::instance) return;
    if (engine::SceneObject* object = engine::SceneObject::Find("MenuController"))
        menuController.Reset(object->GetComponent<MenuController>());
}

void HUDScript::OnEnable() {
    // The flag keeps a single subscription at a time. The handler captures this object, so
    // OnDisable has to remove it with the same token.
    if (subscribed) return;
    subscription = CurrencyManager::balanceChangedEvent.Subscribe(
        [this](const Cost& change) { CurrencyManager_BalanceChangedEvent(change); });
    subscribed = true;
}

void HUDScript::OnDisable() {
    if (!subscribed) return;
    CurrencyManager::balanceChangedEvent.Unsubscribe(subscription);
    subscribed = false;
}

// Gains and zero changes send a fly-in, losses only count down. Cash flies in from the last tapped
// position and so needs a game controller; the other two start at a fixed offset from their own
// icon. Other currencies are ignored.
void HUDScript::CurrencyManager_BalanceChangedEvent(const Cost& change) {
    const int amount = change.Amount();
    switch (change.Currency()) {
        case CurrencyType::Standard:
            if (amount >= 0 && GameController::instance)
                SpawnFlyIn(cashAnimTemplate, GameController::instance->lastTappedPos);
            StartCount(CashCount(), amount);
            break;
        case CurrencyType::Premium:
            if (amount >= 0 && coinHudPosition)
                SpawnFlyIn(goldAnimTemplate, coinHudPosition->position() + engine::Vector3{0.25f, -0.75f, 0});
            StartCount(CoinCount(), amount);
            break;
        case CurrencyType::CarParts:
            if (amount >= 0 && gearHudPosition)
                SpawnFlyIn(gearAnimTemplate, gearHudPosition->position() + engine::Vector3{0.5f, -0.75f, 0});
            StartCount(GearCount(), amount);
            break;
        default: break;
    }
}

// With 100 on screen, a change of 50 sets the target to 150 and a change of -30 sets it to 70.
void HUDScript::StartCount(Count count, int amount) {
    count.start = ShownNumber(count.text);
    count.target = count.start + amount;
    SetTrigger(count.icon, "ShowFlicking");
    count.running = true;
}

void HUDScript::SpawnFlyIn(const engine::TemplateRef& flyIn, const engine::Vector3& position) {
    if (flyIn.empty()) return;
    engine::SceneObject* copy = engine::Instantiate(flyIn, position, engine::Quaternion::Identity());
    if (!copy) return;
    if (engine::SceneObject* canvas = engine::SceneObject::Find("Canvas"))
        copy->transform().SetParent(&canvas->transform());
    // Applied after the parenting, so the local scale under the canvas ends up as one whatever the
    // parenting did to it.
    copy->transform().SetLocalScale(engine::Vector3::One());
}

void HUDScript::OnUpdate() {
    for (Count count : {CashCount(), CoinCount(), GearCount()})
        if (count.running) Step(count);
    // Without a game controller the counts still run, but the buttons and the idle refresh below
    // are skipped.
    if (!GameController::instance) return;
    MakeInteractable(coinPlusButton.Get());
    MakeInteractable(cashPlusButto.Get());
    MakeInteractable(gearPlusButto.Get());
    // One running count holds back the refresh of all three texts, since writing the real balance
    // now would overwrite the moving number.
    if (canLerpCash || canLerpCoins || canLerpGear) return;
    ShowBalances();
    StopFlickering();
    cashlerp = coinlerp = gearlerp = 0;
}

// Advances one count by the frame's share of duration: at 1.5 s, a frame of 0.015 s adds 0.01.
// From 100 to 160, progress 0.5 shows 130.
void HUDScript::Step(Count count) {
    count.progress += engine::Time::DeltaTime() / duration;
    const float t = count.progress < 0 ? 0.0f : (count.progress > 1 ? 1.0f : count.progress);
    const float value = static_cast<float>(count.start) + static_cast<float>(count.target - count.start) * t;
    const int shown = static_cast<int>(value);
    ShowNumber(count.text, shown);
    // The count ends as soon as the shown number equals the target, which can be early. Fractions
    // are cut off, so going from 3 down to 2 the first value below 3 already shows 2, while going
    // up from 2 to 3 shows 2 until the end.
    if (shown != count.target && count.progress < 1) return;
    // Written from the integer because a float cannot hold every large whole number; 16,777,217
    // would come out as 16,777,216.
    if (count.progress >= 1) ShowNumber(count.text, count.target);
    count.running = false;
    count.progress = 0;
    SetTrigger(count.icon, "HideFlickering");
}

// Leaves the texts alone when there is no wallet, rather than showing zeros.
void HUDScript::ShowBalances() {
    const auto& wallet = InventoryManager::Currencies();
    if (!wallet) return;
    ShowNumber(premiumCurrencyHUDText.Get(), wallet->GetBalance(CurrencyType::Premium));
    ShowNumber(gearsCurrencyHUDText.Get(), wallet->GetBalance(CurrencyType::CarParts));
    ShowNumber(cashCurrencyHUDText.Get(), wallet->GetBalance(CurrencyType::Standard));
}

void HUDScript::StopFlickering() {
    SetTrigger(cashHudPosition.Get(), "HideFlickering");
    SetTrigger(coinHudPosition.Get(), "HideFlickering");
    SetTrigger(gearHudPosition.Get(), "HideFlickering");
}

// Stopping the counts works in every case; showing the balances and ending the flicker needs a
// game controller. Progress is kept here.
void HUDScript::HUDDisable() {
    canLerpCash = canLerpCoins = canLerpGear = false;
    if (!GameController::instance) return;
    ShowBalances();
    StopFlickering();
}

void HUDScript::SceneLoadingStart() {
    HUDDisable();
    // Without this a count stopped at 0.4 could leave its progress behind, and the next one would
    // begin 40 % of the way along.
    cashlerp = coinlerp = gearlerp = 0;
}

// During a run the method returns even if the in-game menu controller is missing, so the menu
// scene's shop is never tried there.
void HUDScript::OpenShop() {
    if (GameplayManager::instance) {
        if (GameplayManager::ingameMenuController) GameplayManager::ingameMenuController->ShowShop();
        return;
    }
    if (MenuController* menus = menuController.Get()) {
        menus->canOpenBundles = true;
        menus->ShowMenu(MenuType::ShopScreen);
    }
}
