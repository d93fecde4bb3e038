/*
 * Runs every balance change through one fixed course: find the account, change it, invoke
 * balanceChangedEvent, report cash, save. Deduct also tells the missions what was spent, after the
 * event and before the save. A currency without an account ends the call with an error line before
 * anything has changed. Accounts are found by position, so both Initialize overloads leave an
 * account at every index of the enum.
 */
#include "data/CurrencyManager.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "data/GameState.h"
#include "data/GameStateManager.h"
#include "data/MissionEvent.h"
#include "data/ProgressManager.h"
#include "platform/DebugLog.h"
#include "services/AnalyticsManager.h"

// Static, so handlers stay subscribed when another wallet object becomes the live one.
engine::Event<const Cost&> CurrencyManager::balanceChangedEvent;

namespace {

// -amount, saturated so that the lowest int does not overflow.
int Negated(int amount) {
    // The lowest int, -2147483648, becomes 2147483648 here, one above the int maximum, and is
    // returned as 2147483647.
    const std::int64_t negated = -static_cast<std::int64_t>(amount);
    return negated > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(negated);
}

void LogCashEvent(const char* eventName, int amount, int totalCash) {
    // Without an analytics instance the event is dropped and the wallet change goes on.
    if (AnalyticsManager::instance)
        AnalyticsManager::instance->LogCustomEvent(eventName, {{"amount", amount}, {"total_cash", totalCash}});
}

}  // namespace

// Null for an index outside the list and for an empty slot. The pointer stays owned by
// currencyAccounts.
CurrencyAccount* CurrencyManager::Account(CurrencyType type) const {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(currencyAccounts.size())) return nullptr;
    return currencyAccounts[static_cast<std::size_t>(index)].get();
}

int CurrencyManager::GetBalance(CurrencyType givenType) const {
    // A missing account reads as balance 0, so CanAfford then accepts only costs of 0 or less.
    const CurrencyAccount* account = Account(givenType);
    return account ? account->Balance() : 0;
}

bool CurrencyManager::CanAfford(const Cost& givenCost) const {
    return GetBalance(givenCost.Currency()) >= givenCost.Amount();
}

// The lookup for callers that are about to change a balance: unlike GetBalance it logs a missing
// account, and operation names the caller in that line.
CurrencyAccount* CurrencyManager::AccountToChange(CurrencyType type, const char* operation) const {
    CurrencyAccount* account = Account(type);
    if (!account)
        engine::DebugLog::Error(std::string("CurrencyManager.") + operation + ": no account for currency " +
                                std::to_string(static_cast<int>(type)) + "; nothing changed");
    return account;
}

void CurrencyManager::Add(const Cost& givenCost) {
    CurrencyAccount* account = AccountToChange(givenCost.Currency(), "Add");
    if (!account) return;
    account->Add(givenCost.Amount());
    // Handlers get the amount asked for, not the change after clamping: Add of -8 to a balance of
    // 5 leaves 0 and reports -8.
    if (balanceChangedEvent.HasHandlers()) balanceChangedEvent.Invoke(givenCost);
    if (givenCost.Currency() == CurrencyType::Standard)
        LogCashEvent("cash_added", givenCost.Amount(), GetBalance(CurrencyType::Standard));
    SaveToGameState();
}

void CurrencyManager::Deduct(const Cost& givenCost) {
    CurrencyAccount* account = AccountToChange(givenCost.Currency(), "Deduct");
    if (!account) return;
    // With a balance of 5 and a cost of 3 this is -3: the balance becomes 2 and handlers receive a
    // Cost of -3.
    const int negated = Negated(givenCost.Amount());
    account->Add(negated);
    if (balanceChangedEvent.HasHandlers()) balanceChangedEvent.Invoke(Cost(negated, givenCost.Currency()));
    if (const auto& missions = ProgressManager::MissionsManager()) {
        // Missions count spending as a positive number, so the -3 of that example is turned back
        // into 3.
        const int spent = negated < 0 ? Negated(negated) : negated;
        missions->HandleEvent(
            MissionEvent(MissionEventType::Spend,
                         std::make_shared<MissionEventData>(MissionEventDataType::Currency,
                                                            static_cast<int>(givenCost.Currency()), spent)));
    }
    if (givenCost.Currency() == CurrencyType::Standard)
        LogCashEvent("cash_deducted", givenCost.Amount(), GetBalance(CurrencyType::Standard));
    SaveToGameState();
}

void CurrencyManager::SaveToGameState() {
    if (const auto& state = GameStateManager::CurrentState()) {
        // lock() gives null when no shared_ptr owns this wallet; the state then keeps the wallet
        // it has.
        if (auto self = weak_from_this().lock()) state->currencyAccounts = self;
    }
    GameStateManager::SaveCurrentState();
}

void CurrencyManager::Initialize(const CurrencyManager& givenCurrencyManager) {
    // Copies the pointers only. Empty slots are then filled in this list, not in the given
    // wallet's list.
    currencyAccounts = givenCurrencyManager.currencyAccounts;
    bool repaired = false;
    for (auto& account : currencyAccounts) {
        if (!account) {
            account = std::make_shared<CurrencyAccount>();
            repaired = true;
        }
    }
    // Appending keeps the existing indices: a wallet of five accounts gains indices 5 and 6.
    while (currencyAccounts.size() < static_cast<std::size_t>(kCurrencyTypeCount)) {
        currencyAccounts.push_back(std::make_shared<CurrencyAccount>());
        repaired = true;
    }
    if (repaired) engine::DebugLog::Warning("CurrencyManager: saved wallet lacked accounts; missing ones start at 0");
}

void CurrencyManager::Initialize(const std::vector<int>& currenciesList) {
    currencyAccounts.clear();
    // List entries beyond the last currency are ignored.
    for (int i = 0; i < kCurrencyTypeCount; ++i) {
        auto account = std::make_shared<CurrencyAccount>();
        account->Initialize(i < static_cast<int>(currenciesList.size()) ? currenciesList[static_cast<std::size_t>(i)]
                                                                        : 0);
        currencyAccounts.push_back(std::move(account));
    }
}

std::shared_ptr<CurrencyManager> CurrencyManager::GetDefaultValueObject() {
    auto manager = std::make_shared<CurrencyManager>();
    manager->Initialize(std::vector<int>{5, 0, 0, 0, 0, 0, 9});
    return manager;
}
