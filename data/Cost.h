#pragma once
// An amount of one currency: every price, reward and skip cost. A Cost never
// changes after construction, so one object may be shared by several owners
// (hold it through CostPtr).
#include <memory>

#include "data/CurrencyType.h"

class Cost {
public:
    Cost(int costAmount, CurrencyType currencyType) : amount(costAmount), currency(currencyType) {}
    Cost(const Cost& other) = default;
    Cost& operator=(const Cost&) = delete;

    int Amount() const { return amount; }
    CurrencyType Currency() const { return currency; }

private:
    int amount;
    CurrencyType currency;
};

using CostPtr = std::shared_ptr<const Cost>;

inline CostPtr MakeCost(int costAmount, CurrencyType currencyType) {
    return std::make_shared<const Cost>(costAmount, currencyType);
}
