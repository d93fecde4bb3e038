// GameplayManager: cash notes, piles, bags and mystery boxes picked up in the run.
#include <cmath>

#include "data/ConsumablesManager.h"
#include "data/IngameTracker.h"
#include "data/InventoryManager.h"
#include "data/SportsCarInventory.h"
#include "platform/SceneObject.h"
#include "run/AudioManager.h"
#include "run/GameplayManager.h"
#include "run/Randomizer.h"
#include "run/Vehicle.h"
#include "run/VehicleManager.h"
#include "run_screens/IngameMenuController.h"
#include "run_screens/InGameTutorial.h"

namespace {
// Rounding noise of the float product (5 x 1.2f) must not add a whole note.
constexpr float kCeilTolerance = 1e-4f;

}  // namespace

float GameplayManager::GetTrustMeCashMultiplier() const {
    engine::Transform* ridden = vehicleManager ? vehicleManager->GetMountedVehicle() : nullptr;
    const Vehicle* vehicle = Vehicle::Of(ridden);
    if (!vehicle) return 1;
    const SportsCarInventoryPtr& cars = InventoryManager::SportsCars();
    const SportsCarDataPtr car = cars ? cars->GetCarForID(vehicle->GetVehicleID()) : nullptr;
    if (!car || !car->HasActiveUpgrade(CarCollectionUpgradesIDs::TrustMe)) return 1;
    for (const auto& upgrade : car->upgrades)
        if (upgrade && upgrade->id == static_cast<int>(CarCollectionUpgradesIDs::TrustMe)) return 1 + upgrade->reward;
    return 1;
}

// Rounds a fractional bonus up to a whole value: 5 x 1.25 = 6.25 pays 7. The tolerance comes off
// before the ceil, so a product a hair above 6 still pays 6.
int GameplayManager::GetCurrentSingleCashValue() const {
    const float value = static_cast<float>(singleCashCollectedValue) * GetTrustMeCashMultiplier();
    return static_cast<int>(std::ceil(value - kCeilTolerance));
}

void GameplayManager::CashCollected(const engine::Vector3&) {
    AudioManager::Play("CashCollected");
    const int value = GetCurrentSingleCashValue();
    // Without a randomizer a pickup counts as two notes. With a value of 6 and two notes, the run
    // total and the tracker get 12, while the tutorial lesson is handed 6.
    const int number = randomizer ? randomizer->GetCashNumber() : 2;
    numCashCollected += value * number;
    if (ingameTracker) ingameTracker->CashCollected(value * number);
    // In the tutorial run the lesson counts the note once and shows its own count.
    if (tutorialMode && inGameTutorial) inGameTutorial->CashCollected(value);
    else if (ingameMenuController) ingameMenuController->SetCoinsHUD(numCashCollected);
}

// The amount is the one AdvanceFrame last worked out from the distance; the TrustMe multiplier is
// not applied to piles or bags.
void GameplayManager::CashPileCollected() { AddCollectedCash(cashPileCollectedValue); }

void GameplayManager::CashBagCollected() { AddCollectedCash(cashBagCollectedValue); }

// The HUD takes the running total, so the sum is updated first; the tracker takes just this
// pickup's amount.
void GameplayManager::AddCollectedCash(int amount) {
    numCashCollected += amount;
    if (ingameMenuController) ingameMenuController->SetCoinsHUD(numCashCollected);
    if (ingameTracker) ingameTracker->CashCollected(amount);
}

void GameplayManager::MysteryBoxCollected(int rarity) {
    if (ingameTracker) ingameTracker->MysteryBoxCollected();
    mysteryBoxesCollected.push_back(rarity);
    AudioManager::Play("MysteryBox");
}
