/*
 * Switches the listed pieces off at creation, then lets one sequence switch them on again; an
 * empty entry is skipped but still takes up its interval.
 */
#include "run_screens/CurrencyAnimationController.h"

#include "platform/SceneObject.h"

void CurrencyAnimationController::OnCreate() {
    for (auto& piece : currency)
        if (piece) piece->SetActive(false);
    StartSequence(ActivateCurrency(), "ActivateCurrency");
}

engine::Sequence CurrencyAnimationController::ActivateCurrency() {
    for (std::size_t i = 0; i < currency.size(); ++i) {
        if (i > 0) co_await engine::WaitSeconds{kRevealInterval};
        if (currency[i]) currency[i]->SetActive(true);
    }
}
