/*
 * Runs the tutorial step taken when a run ends against a table of stages, wallets and captures.
 * Each case starts the application at a stage, puts the wallet just at or below the price of car
 * 0, starts that car's race and calls UpdateTutorialStage on the run. It then checks the resulting
 * stage, whether the race goes on and, if the race ended, what the save file holds.
 */
#include "RunSceneFixture.h"

#include "data/Cost.h"
#include "data/SportsCarInventory.h"

namespace {

struct StageCase {
    const char* what;
    TutorialStage stage;
    bool affordsFirstCar;
    bool capturedInRun;
    TutorialStage expected;
};

class TutorialStageAtRunEnd : public RunSceneFixture, public ::testing::WithParamInterface<StageCase> {};

TEST_P(TutorialStageAtRunEnd, MovesOnlyFromCollectCashAndCaptureCar) {
    const StageCase& c = GetParam();
    StartApplication(c.stage);
    BuildRun();
    const SportsCarDataPtr firstCar = InventoryManager::SportsCars()->GetCarForID(0);
    ASSERT_TRUE(firstCar && firstCar->unlockCost);
    const int price = firstCar->unlockCost->Amount();
    CurrencyManager& wallet = *InventoryManager::Currencies();
    const int balance = wallet.GetBalance(CurrencyType::Standard);
    // Tops up to the exact price: with a price of 500 and a balance of 200 it adds 300.
    if (c.affordsFirstCar && balance < price) wallet.Add(Cost(price - balance, CurrencyType::Standard));
    // Leaves the wallet one short: with a price of 500 and a balance of 800 it deducts 301,
    // leaving 499.
    if (!c.affordsFirstCar && balance >= price) wallet.Deduct(Cost(balance - price + 1, CurrencyType::Standard));
    firstCar->StartRace();
    if (c.capturedInRun) run->capturedVehicleIDs.push_back(0);

    run->UpdateTutorialStage();

    EXPECT_EQ(GameController::instance->tutorialManager->GetTutorialStage(), c.expected) << c.what;
    // A capture alone does not end the race: the cash lesson case has one too and must keep its
    // race.
    const bool raceEnded = c.stage == TutorialStage::CaptureCar && c.capturedInRun;
    EXPECT_EQ(firstCar->HasRaceActive(), !raceEnded) << c.what;
    if (raceEnded) {
        const auto saved = GameStateManager::LoadSavedStateFromDisk();
        ASSERT_TRUE(saved && saved->SportsCars());
        ASSERT_TRUE(saved->SportsCars()->GetCarForID(0));
        EXPECT_FALSE(saved->SportsCars()->GetCarForID(0)->HasRaceActive()) << "the ended race is in the save file";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TutorialStageAtRunEnd,
    ::testing::Values(
        StageCase{"cash lesson, first car affordable", TutorialStage::CollectCash, true, false,
                  TutorialStage::VisitGarage},
        StageCase{"cash lesson, one short", TutorialStage::CollectCash, false, true, TutorialStage::CollectCash},
        StageCase{"capture lesson with a capture", TutorialStage::CaptureCar, true, true,
                  TutorialStage::CompleteMission},
        StageCase{"capture lesson without one", TutorialStage::CaptureCar, true, false, TutorialStage::CaptureCar},
        StageCase{"any other stage", TutorialStage::VisitGarage, true, true, TutorialStage::VisitGarage}),
    [](const ::testing::TestParamInfo<StageCase>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
