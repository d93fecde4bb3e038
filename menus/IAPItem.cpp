/*
 * Trades gold for an amount of the card's currency in one tap: the wallet is checked first, and
 * only a sufficient balance leads to the deduction, the credit and the analytics event. A missing
 * wallet or too little gold changes no balance and shows the shop's failure notice instead.
 */
#include "menus/IAPItem.h"

#include <string>

#include "data/Cost.h"
#include "data/CurrencyManager.h"
#include "data/InventoryManager.h"
#include "menus/ShopMenuScript.h"
#include "platform/SceneObject.h"
#include "run/GameController.h"
#include "services/AnalyticsManager.h"
#include "services/CustomAnalyticsEvent.h"

void IAPItem::VisitFields(engine::FieldVisitor& v) {
    v.Field("currencyType", currencyType);
    v.Field("cost", cost);
    v.Field("amountToAdd", amountToAdd);
    v.Field("shopMenuScript", shopMenuScript);
    v.Field("itemCostText", itemCostText);
}

void IAPItem::BuyCashFromGoldBar() {
    // The cast drops the fraction, so 12.9 costs 12 gold, and this one value is checked, charged
    // and logged.
    const int price = static_cast<int>(cost);
    const Cost goldCost(price, CurrencyType::Premium);
    const auto& wallet = InventoryManager::Currencies();
    if (!wallet || !wallet->CanAfford(goldCost)) {
        if (shopMenuScript) shopMenuScript->ShowPurchaseNonSuccessful();
        return;
    }
    if (GameController::instance && itemCostText)
        GameController::instance->lastTappedPos = itemCostText->transform().position();
    wallet->Deduct(goldCost);
    wallet->Add(Cost(amountToAdd, currencyType));
    if (AnalyticsManager::instance)
        AnalyticsManager::instance->LogCustomEvent(ToString(CustomAnalyticsEvent::cash_bundle_purchased),
                                                   {{"cash_amount", amountToAdd}, {"gold_cost", price}});
}
