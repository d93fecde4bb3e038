#pragma once
// The currency bar of both scenes: the premium, car-parts and cash balances.
// Each balance change counts the shown number towards its new value over
// `duration` seconds of game time while the currency's icon flickers; a gain
// also sends a fly-in to the bar. When no count runs the bar shows the true
// balances. Subscribed to CurrencyManager::balanceChangedEvent while enabled.
// Its "+" buttons open the shop (OpenShop). Main loop only.
#include "data/Cost.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/FieldVisitor.h"
#include "platform/Ref.h"

class MenuController;

class HUDScript : public engine::Component {
public:
    engine::ObjectRef<engine::SceneObject> premiumCurrencyHUDText;
    engine::ObjectRef<engine::SceneObject> gearsCurrencyHUDText;
    engine::ObjectRef<engine::SceneObject> cashCurrencyHUDText;
    engine::ObjectRef<engine::Transform> coinHudPosition;
    engine::ObjectRef<engine::Transform> cashHudPosition;
    engine::ObjectRef<engine::Transform> gearHudPosition;
    engine::ObjectRef<engine::SceneObject> coinPlusButton;
    engine::ObjectRef<engine::SceneObject> cashPlusButto;
    engine::ObjectRef<engine::SceneObject> gearPlusButto;
    engine::TemplateRef cashAnimTemplate;
    engine::TemplateRef goldAnimTemplate;
    engine::TemplateRef gearAnimTemplate;
    float duration = 1.5f;

    // Count state.
    bool canLerpGear = false;
    bool canLerpCash = false;
    bool canLerpCoins = false;
    int cashStartAmount = 0;
    int cashfinalAmount = 0;
    int coinStartAmount = 0;
    int coinfinalAmount = 0;
    int gearStartAmount = 0;
    int gearfinalAmount = 0;
    float cashlerp = 0;
    float coinlerp = 0;
    float gearlerp = 0;

    void VisitFields(engine::FieldVisitor& v) override;

    // The balance handler: animates a change of cash, premium or car parts.
    void CurrencyManager_BalanceChangedEvent(const Cost& change);
    // Stops the counts and shows the balances at once.
    void HUDDisable();
    // As HUDDisable, and the counts' progress starts again from 0.
    void SceneLoadingStart();
    // The "+" buttons: the in-run shop panel, or the menu scene's shop screen.
    void OpenShop();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    struct Count {
        bool& running;
        int& start;
        int& target;
        float& progress;
        engine::SceneObject* text;
        engine::Transform* icon;
    };
    Count CashCount();
    Count CoinCount();
    Count GearCount();
    void Step(Count count);
    void StartCount(Count count, int amount);
    void ShowBalances();
    void StopFlickering();
    void SpawnFlyIn(const engine::TemplateRef& flyIn, const engine::Vector3& position);

    engine::Event<const Cost&>::Token subscription = 0;
    bool subscribed = false;
    engine::Ref<MenuController> menuController;  // the menu scene's switcher; none in a run
};
