#pragma once
// One gold-to-cash card of the shop's Bundles tab: its price in gold and the
// amount it gives. The fly-in of the bought cash starts at the price label.
// Main loop only.
#include "data/CurrencyType.h"
#include "platform/Component.h"
#include "platform/FieldVisitor.h"

class ShopMenuScript;

class IAPItem : public engine::Component {
public:
    CurrencyType currencyType = CurrencyType::Standard;
    float cost = 0;  // gold; the fraction is dropped
    int amountToAdd = 0;
    engine::ObjectRef<ShopMenuScript> shopMenuScript;
    engine::ObjectRef<engine::SceneObject> itemCostText;

    void VisitFields(engine::FieldVisitor& v) override;

    void BuyCashFromGoldBar();
};
