#pragma once
// The main menu's badge counts, computed on request from the live stores:
// clothing the wallet can buy, and how much gold waits to be spent in the
// shop. No state. Main loop only.
#include "platform/Component.h"

class VisitMenuIndicator : public engine::Component {
public:
    // Gold balances above which the shop badge shows 1 and 2.
    static constexpr int kShopBadgeOneAbove = 4;
    static constexpr int kShopBadgeTwoAbove = 9;

    // Locked clothing items whose cost the wallet can afford, over the four
    // inventories (tops, accessories, bottoms, footwear).
    int GetGearIndicator() const;
    // 2 above 9 gold, 1 above 4 gold, else 0.
    int GetShopIndicator() const;
};
