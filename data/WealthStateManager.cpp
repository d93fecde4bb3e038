/*
 * Shows one balance in three ways: as text, as a tier object and as a bar. SetWealthState picks
 * the figure, from the wallet or at random for filming, and passes it to all three, so they agree.
 */
#include "data/WealthStateManager.h"

#include "data/CurrencyManager.h"
#include "data/InventoryManager.h"
#include "platform/DebugLog.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/NumberFormat.h"
#include "platform/ui/Text.h"

void WealthStateManager::VisitFields(engine::FieldVisitor& v) {
    v.Field("wealthStates", wealthStates);
    v.Field("wealthAmount", wealthAmount);
    v.Field("wealthProgress", wealthProgress);
    v.Field("footageDebug", footageDebug);
}

void WealthStateManager::OnCreate() {
    engine::DebugLog::Info("WealthStateManager");
    SetWealthState();
}

int WealthStateManager::TierOf(int balance) {
    int tier = 0;
    // Counts the bounds below the balance. A balance equal to a bound stays in the lower tier:
    // 499999 gives 0, 500000 and 1000000 both give 1.
    for (int bound : kTierBounds)
        if (balance > bound) ++tier;
    return tier;
}

std::string WealthStateManager::AmountText(int balance) { return "$" + engine::FormatThousandsOrEmpty(balance); }

void WealthStateManager::SetWealthState() {
    if (footageDebug) {
        // A larger k lowers the floor of the draw: 2 starts it at 499999999, 7 at 142857142.
        const int k = engine::Random::Range(2, 8);
        balance = engine::Random::Range(kFootageTop / k, kFootageTop);
    } else {
        const auto& wallet = InventoryManager::Currencies();
        if (!wallet) {
            engine::DebugLog::Warning("DEBUG: no wallet yet; the wealth display keeps its scene values");
            return;
        }
        balance = wallet->GetBalance(CurrencyType::Standard);
    }
    if (wealthAmount) wealthAmount->text = AmountText(balance);
    SetCurrentWealthState(balance);
    // 250000000 gives 0.25; above one billion the value exceeds 1, as it is not clamped here.
    fillerValue = static_cast<float>(balance) / kFullBarBalance;
    if (wealthProgress) wealthProgress->SetFillAmount(fillerValue);
}

void WealthStateManager::SetCurrentWealthState(int amount) { WealthStateSetter(TierOf(amount)); }

void WealthStateManager::WealthStateSetter(int state) {
    // Visits the whole list, so the previous tier is switched off without being remembered.
    for (std::size_t i = 0; i < wealthStates.size(); ++i)
        if (wealthStates[i]) wealthStates[i]->SetActive(static_cast<int>(i) == state);
}
