#pragma once
// The wallet: one account per CurrencyType, in enum order. The live wallet is
// InventoryManager::Currencies(). Spending is two calls: ask CanAfford, then
// Deduct (which never refuses). Add and Deduct notify balanceChangedEvent,
// report cash to analytics and save the whole game state; main thread only.
// Handlers of balanceChangedEvent run inside Add/Deduct, before the save, and
// must not call Add or Deduct themselves.
#include <memory>
#include <vector>

#include "data/Cost.h"
#include "data/CurrencyAccount.h"
#include "data/CurrencyType.h"
#include "platform/Event.h"

class CurrencyManager : public std::enable_shared_from_this<CurrencyManager> {
public:
    std::vector<CurrencyAccountPtr> currencyAccounts;

    // The added Cost itself, or a new Cost of minus the deducted amount.
    static engine::Event<const Cost&> balanceChangedEvent;

    int GetBalance(CurrencyType givenType) const;
    bool CanAfford(const Cost& givenCost) const;
    void Add(const Cost& givenCost);
    void Deduct(const Cost& givenCost);

    // Takes over the accounts of a loaded wallet (the same account objects).
    void Initialize(const CurrencyManager& givenCurrencyManager);
    // One new account per currency, balance i from the list (missing entries 0).
    void Initialize(const std::vector<int>& currenciesList);

    // The first-ever wallet: 5 cash, 9 car parts, every other currency 0.
    static std::shared_ptr<CurrencyManager> GetDefaultValueObject();

private:
    CurrencyAccount* Account(CurrencyType type) const;
    CurrencyAccount* AccountToChange(CurrencyType type, const char* operation) const;
    void SaveToGameState();
};

using CurrencyManagerPtr = std::shared_ptr<CurrencyManager>;
