#include "menus/MenuComponents.h"

#include <string>
#include <utility>

#include "menus/IAPItem.h"
#include "menus/MysteryBoxScript.h"
#include "menus/ShopMenuScript.h"
#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"

namespace {
template <class T> void Handler(const std::string& type, const std::string& name, void (T::*method)()) {
    engine::ComponentRegistry::RegisterHandler(type + "." + name, [method](engine::SceneObject& button) {
        if (T* target = button.GetComponentInParent<T>()) (target->*method)();
    });
}
}  // namespace

void RegisterMenuComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<ShopMenuScript>("ShopMenuScript");
    ComponentRegistry::Register<IAPItem>("IAPItem");
    ComponentRegistry::Register<MysteryBoxScript>("MysteryBoxScript");

    const std::pair<const char*, void (ShopMenuScript::*)()> shop[] = {
        {"ShowBoosts", &ShopMenuScript::ShowBoosts},
        {"ShowBundles", &ShopMenuScript::ShowBundles},
        {"BuyHeadStart", &ShopMenuScript::BuyHeadStart},
        {"OpenMysteryBox", &ShopMenuScript::OpenMysteryBox},
        {"ShowPrizes", &ShopMenuScript::ShowPrizes},
        {"HidePrizes", &ShopMenuScript::HidePrizes},
        {"NotEnoughCurrencyPopUpOkCallbackBoosts", &ShopMenuScript::NotEnoughCurrencyPopUpOkCallbackBoosts},
        {"NotEnoughCurrencyPopUpOkCallbackBBundles", &ShopMenuScript::NotEnoughCurrencyPopUpOkCallbackBBundles},
        {"BackButtonCallBack", &ShopMenuScript::BackButtonCallBack},
    };
    for (const auto& [name, method] : shop) Handler<ShopMenuScript>("ShopMenuScript", name, method);
    Handler<IAPItem>("IAPItem", "BuyCashFromGoldBar", &IAPItem::BuyCashFromGoldBar);
    Handler<MysteryBoxScript>("MysteryBoxScript", "BackButtonCallBack", &MysteryBoxScript::BackButtonCallBack);
}
