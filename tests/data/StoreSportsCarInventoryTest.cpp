/*
 * Checks the garage as a whole: how the car table is merged with the saved list, and how
 * unlocking, capturing, levelling and income change a car, the wallet, the save file and the
 * analytics. A car starts Locked, becomes Unlocked by UnlockCar and Populated by its first
 * capture, which also starts its timer. The tests run on the stores built by StartUp, and Restart
 * loads them again from the file. Saves reports whether a call wrote the file, since several
 * operations save even when they change nothing.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "StoreFixture.h"

namespace {

using json = nlohmann::ordered_json;
using namespace store_tables;

class StoreSportsCarInventoryTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        StartUp();
        // Start-up lines are dropped so that the tests can expect an exact list, or none at all.
        AnalyticsCapture::Clear();
    }
    static SportsCarInventory& Garage() { return *InventoryManager::SportsCars(); }
    static SportsCarData& Car(int uid) { return *Garage().GetCarForID(uid); }
    // A copy: the state read back from the file lives only as long as this call.
    static SportsCarData SavedCar(int uid) {
        auto saved = Saved();
        return *saved->sportsCarsInventory->GetCarForID(uid);
    }
};

TEST_F(StoreSportsCarInventoryTest, FirstEverGarageIsLockedAndFilledByTheMerge) {
    // An assertion, because the loop indexes the first four entries.
    ASSERT_EQ(Garage().CarsList().size(), 4u);
    for (int uid = 0; uid < 4; ++uid) {
        EXPECT_EQ(Garage().CarsList()[uid]->uid, uid);
        EXPECT_EQ(Car(uid).status, CarStatus::Locked);
        EXPECT_EQ(Car(uid).name, "Car" + std::to_string(uid));
        EXPECT_EQ(Car(uid).unlockCost->Amount(), 100);
        EXPECT_EQ(Car(uid).currentLevel, -1);
        EXPECT_EQ(Car(uid).upgrades.size(), 5u);
        EXPECT_EQ(Car(uid).raceDuration, std::chrono::hours(1));
    }
    EXPECT_EQ(Garage().LastUnlockedSportsCarID(), -1);
    EXPECT_EQ(Garage().lastRepairedSportsCarID, -1);
    EXPECT_TRUE(engine::DebugLog::CapturedContains("SPORTSCAR CSV COUNT4"));
    EXPECT_EQ(SavedCar(3).name, "Car3") << "the merge saved";
}

TEST_F(StoreSportsCarInventoryTest, FirstEverGarageOfTwelveRows) {
    std::vector<std::vector<std::string>> rows;
    for (int uid = 0; uid < 12; ++uid)
        rows.push_back(store_tables::Car(uid, 3, 100, 3600, "Model" + std::to_string(uid)));
    // Twelve rows bring in two-digit ids. If cars were ordered by the text of their id, 10 would
    // come before 2 and the position check would fail.
    SetTable(DataFileType::SportsCars, rows);
    // With a save file present the merge would keep the saved four cars, so it has to go before
    // the restart for the new table to define the list.
    RemoveSaveFile();
    Restart();
    ASSERT_EQ(Garage().CarsList().size(), 12u);
    for (int uid = 0; uid < 12; ++uid) {
        EXPECT_EQ(Garage().CarsList()[uid]->uid, uid);
        EXPECT_EQ(Garage().CarsList()[uid]->status, CarStatus::Locked);
        EXPECT_EQ(Garage().CarsList()[uid]->name, "Model" + std::to_string(uid));
    }
}

TEST_F(StoreSportsCarInventoryTest, TheStartUpMergeKeepsTheSavedListAndItsProgress) {
    // Gives car 0 some progress, so that the restart can show table values being replaced while
    // status, count and timer survive.
    Garage().UnlockCar(0);
    Garage().HandleCollectionCaptured(0);
    // A shorter table: car 0 renamed and repriced, car 3's row gone.
    auto cells = store_tables::Car(0, 3, 100, 3600, "Renamed");
    // Cell 3 is the unlock cost, which car 0 must take over as 777.
    cells[3] = "777";
    SetTable(DataFileType::SportsCars, {cells, store_tables::Car(1), store_tables::Car(2)});
    Restart();
    ASSERT_EQ(Garage().CarsList().size(), 4u);
    EXPECT_EQ(Car(0).name, "Renamed");
    EXPECT_EQ(Car(0).unlockCost->Amount(), 777);
    EXPECT_EQ(Car(0).status, CarStatus::Populated);
    EXPECT_EQ(Car(0).collectionCount, 1);
    EXPECT_TRUE(Car(0).HasRaceActive());
    EXPECT_EQ(Car(3).name, "Car3") << "a car without a row keeps its saved values";
    EXPECT_EQ(Car(3).unlockCost->Amount(), 100);
    EXPECT_EQ(Saved()->sportsCarsInventory->GetCarForID(0)->name, "Renamed") << "the merge saved";
    // A longer table: rows without a saved car are not added.
    SetTable(DataFileType::SportsCars, {store_tables::Car(0), store_tables::Car(1), store_tables::Car(2),
                                        store_tables::Car(3, 3, 100, 3600, "Back"), store_tables::Car(4)});
    // The saved list decides which cars exist: car 3 takes its new name from the returned row,
    // while the row for car 4 finds no saved car and is passed over.
    Restart();
    ASSERT_EQ(Garage().CarsList().size(), 4u);
    EXPECT_EQ(Car(3).name, "Back");
    EXPECT_EQ(Garage().GetCarForID(4), nullptr);
}

TEST_F(StoreSportsCarInventoryTest, UnlockRevealsSavesAndLogsTheRevealedCount) {
    // The returned pointer must be the garage's own car, so that a caller can change it without
    // looking it up again.
    EXPECT_TRUE(Saves([] { EXPECT_EQ(Garage().UnlockCar(0).get(), &Car(0)); }));
    EXPECT_EQ(Car(0).status, CarStatus::Unlocked);
    EXPECT_EQ(SavedCar(0).status, CarStatus::Unlocked);
    Garage().UnlockCar(2);
    auto lines = AnalyticsCapture::EngineLines("vehicle_revealed");
    ASSERT_EQ(lines.size(), 2u);
    // The total is counted after the status has changed, so the first unlock reports 1 and not 0.
    EXPECT_EQ(AnalyticsCapture::Values(lines[0]), (json{{"vehicle_id", 0}, {"total_revealed", 1}}));
    EXPECT_EQ(AnalyticsCapture::Values(lines[1]), (json{{"vehicle_id", 2}, {"total_revealed", 2}}));
    EXPECT_EQ(Garage().GetTotalRevealedVehiclesCount(), 2);
    EXPECT_EQ(Wallet().GetBalance(CurrencyType::Standard), 5) << "payment is the caller's";
}

TEST_F(StoreSportsCarInventoryTest, CapturesCountUpToTheLimitAndStartTheFirstTimer) {
    // A capture counts only for a car that has been unlocked, so this step comes first.
    Garage().UnlockCar(1);
    AnalyticsCapture::Clear();
    EXPECT_TRUE(Saves([] { Garage().HandleCollectionCaptured(1); }));
    EXPECT_EQ(Car(1).status, CarStatus::Populated);
    EXPECT_EQ(Car(1).collectionCount, 1);
    EXPECT_TRUE(Car(1).HasRaceActive());
    EXPECT_EQ(Car(1).raceStartTime, now);
    EXPECT_EQ(SavedCar(1).collectionCount, 1);
    EXPECT_EQ(SavedCar(1).raceStartTime, now);
    AdvanceClock(60);
    Garage().HandleCollectionCaptured(1);
    // The clock moved on by 60 seconds while the start time stayed, which shows that the second
    // capture did not restart the timer.
    EXPECT_EQ(Car(1).raceStartTime.ticks, now.ticks - 60 * kTicksPerSecond) << "only the first capture starts a timer";
    Garage().HandleCollectionCaptured(1);  // the limit of 3
    EXPECT_TRUE(Saves([] { Garage().HandleCollectionCaptured(1); })) << "a capture past the limit still saves";
    EXPECT_EQ(Car(1).collectionCount, 3);

    // Name and values are joined into one record so that a single comparison covers content, order
    // and number. The third capture adds two lines, the count and then the maximum; the fourth
    // adds none.
    std::vector<json> events;
    for (const auto& line : AnalyticsCapture::Engine())
        events.push_back(json{{"event", line["event"]}, {"values", AnalyticsCapture::Values(line)}});
    EXPECT_EQ(events, (std::vector<json>{
                          {{"event", "vehicle_captured"}, {"values", {{"vehicle_id", 1}, {"total_captured", 1}}}},
                          {{"event", "vehicle_captured"}, {"values", {{"vehicle_id", 1}, {"total_captured", 2}}}},
                          {{"event", "vehicle_captured"}, {"values", {{"vehicle_id", 1}, {"total_captured", 3}}}},
                          {{"event", "vehicle_count_maxed"}, {"values", {{"vehicle_id", 1}}}},
                      }));
}

TEST_F(StoreSportsCarInventoryTest, ACaptureOfALockedCollectionChangesNothingButSaves) {
    // The car stays Locked with a count of 0, yet the file is written. The unknown uid 42 below
    // behaves in the same way, unlike the operations in StoreUnknownCarTest, which do not save.
    EXPECT_TRUE(Saves([] { Garage().HandleCollectionCaptured(2); }));
    EXPECT_EQ(Car(2).status, CarStatus::Locked);
    EXPECT_EQ(Car(2).collectionCount, 0);
    EXPECT_FALSE(Car(2).HasRaceActive());
    EXPECT_TRUE(AnalyticsCapture::Names().empty());
    EXPECT_TRUE(Saves([] { Garage().HandleCollectionCaptured(42); }));
}

TEST_F(StoreSportsCarInventoryTest, UnlockKeepsItsRuleOfSettingUnlockedWhateverTheStatus) {
    Garage().UnlockCar(0);
    Garage().HandleCollectionCaptured(0);
    // UnlockCar does not look at the current status: a Populated car goes back to Unlocked and
    // keeps its count of 1. A caller has to check the status first if that is not wanted.
    Garage().UnlockCar(0);
    EXPECT_EQ(Car(0).status, CarStatus::Unlocked);
    EXPECT_EQ(Car(0).collectionCount, 1);
}

TEST_F(StoreSportsCarInventoryTest, LevelUpClimbsToFourAndSavesEveryCall) {
    // The level starts at -1, so five calls lead to 0, 1, 2, 3 and 4. The sixth call changes
    // nothing but still saves.
    for (int expected = 0; expected <= 4; ++expected) {
        EXPECT_TRUE(Saves([] { Garage().CollectionLevelUp(3); }));
        EXPECT_EQ(Car(3).currentLevel, expected);
    }
    EXPECT_TRUE(Saves([] { Garage().CollectionLevelUp(3); }));
    EXPECT_EQ(Car(3).currentLevel, 4);
    EXPECT_EQ(SavedCar(3).currentLevel, 4);
    EXPECT_EQ(Wallet().GetBalance(CurrencyType::CarParts), 9) << "payment is the caller's";
}

TEST_F(StoreSportsCarInventoryTest, IncomeIsPaidToTheWalletAndToTheCollection) {
    Garage().UnlockCar(0);
    AnalyticsCapture::Clear();
    EXPECT_TRUE(Saves([] { Garage().AddIncomeEarnedValue(0, 300); }));
    // The wallet starts with 5, so 300 makes 305 and a further 20 makes 325. The car keeps its own
    // sum without the starting 5, which gives 320.
    EXPECT_EQ(Wallet().GetBalance(CurrencyType::Standard), 305);
    EXPECT_EQ(Garage().GetIncomeEarned(0), 300);
    Garage().AddIncomeEarnedValue(0, 20);
    EXPECT_EQ(Garage().GetIncomeEarned(0), 320);
    EXPECT_EQ(SavedCar(0).incomeEarned, 320);
    EXPECT_EQ(Saved()->currencyAccounts->GetBalance(CurrencyType::Standard), 325);
    auto lines = AnalyticsCapture::EngineLines("cash_added");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(AnalyticsCapture::Values(lines[0]), (json{{"amount", 300}, {"total_cash", 305}}));
}

TEST_F(StoreSportsCarInventoryTest, DoubleIsSavedAndClearedByTheNextTimer) {
    EXPECT_TRUE(Saves([] { Garage().EnableDouble(2, true); }));
    EXPECT_TRUE(Car(2).HasDoubleBonusActive());
    EXPECT_TRUE(SavedCar(2).doubleBonus);
    // The bonus lasts until the next race starts, so StartRace has to clear it.
    Car(2).StartRace();
    EXPECT_FALSE(Car(2).HasDoubleBonusActive());
}

// One operation called with an unknown uid. The name doubles as the start of the expected log
// message, so it must match the text that the method writes.
struct UnknownUidCase {
    const char* operation;
    std::function<void(SportsCarInventory&)> call;
};

// The garage fixture comes along as a base, so each case starts with four Locked cars, 5 in cash
// and no analytics lines.
class StoreUnknownCarTest : public StoreSportsCarInventoryTest, public ::testing::WithParamInterface<UnknownUidCase> {};

TEST_P(StoreUnknownCarTest, LogsAndChangesNothing) {
    engine::DebugLog::StartCapture();
    // With no car found there is nothing to store, so a save here would mean that the call went on
    // past the failed lookup.
    EXPECT_FALSE(Saves([] { GetParam().call(Garage()); }));
    EXPECT_TRUE(engine::DebugLog::CapturedContains(std::string(GetParam().operation) + ": no collection with uid 99"));
    EXPECT_EQ(Wallet().GetBalance(CurrencyType::Standard), 5);
    EXPECT_TRUE(AnalyticsCapture::Names().empty());
    for (const auto& car : Garage().CarsList()) {
        EXPECT_EQ(car->status, CarStatus::Locked);
        EXPECT_FALSE(car->doubleBonus);
        EXPECT_EQ(car->incomeEarned, 0);
    }
}

// Uid 99 lies outside the four cars. Operations with a result must also return a neutral one: a
// null pointer for UnlockCar and 0 for GetIncomeEarned.
INSTANTIATE_TEST_SUITE_P(
    Operations, StoreUnknownCarTest,
    ::testing::Values(
        UnknownUidCase{"UnlockCar", [](SportsCarInventory& g) { EXPECT_EQ(g.UnlockCar(99), nullptr); }},
        UnknownUidCase{"EnableDouble", [](SportsCarInventory& g) { g.EnableDouble(99, true); }},
        UnknownUidCase{"AddIncomeEarnedValue", [](SportsCarInventory& g) { g.AddIncomeEarnedValue(99, 500); }},
        UnknownUidCase{"GetIncomeEarned", [](SportsCarInventory& g) { EXPECT_EQ(g.GetIncomeEarned(99), 0); }}));

TEST_F(StoreSportsCarInventoryTest, UpgradeAvailableNeedsARevealedCarAndTheNextLevelsPrice) {
    EXPECT_FALSE(Garage().IsUpgradeAvailable()) << "every car is Locked";
    Garage().UnlockCar(1);
    EXPECT_FALSE(Garage().IsUpgradeAvailable()) << "level 0 costs 10 car parts, the wallet holds 9";
    // 9 + 1 = 10 is exactly the price of level 0, and an equal balance is enough.
    Wallet().Add(Cost(1, CurrencyType::CarParts));
    EXPECT_TRUE(Garage().IsUpgradeAvailable());
    // Levelling up takes no payment, so the wallet still holds 10, which is less than the 20 for
    // level 1.
    Garage().CollectionLevelUp(1);
    EXPECT_FALSE(Garage().IsUpgradeAvailable()) << "level 1 costs 20";
    Wallet().Add(Cost(100, CurrencyType::CarParts));
    // Four more calls take the level from 0 to 4. The wallet holds 110 by then, so the refusal
    // comes from having no next level and not from the price.
    for (int i = 0; i < 4; ++i) Garage().CollectionLevelUp(1);
    EXPECT_FALSE(Garage().IsUpgradeAvailable()) << "every level bought";
}

TEST_F(StoreSportsCarInventoryTest, CollectStateIsAPopulatedCarWhoseTimerEnded) {
    Garage().UnlockCar(0);
    Garage().HandleCollectionCaptured(0);
    EXPECT_FALSE(Garage().IsCollectStateActive());
    // At 3599 of 3600 seconds an update must leave the race running. One second later the update
    // ends it, and the Populated car becomes ready to collect.
    AdvanceClock(3599);
    Garage().UpdateRacesProgress();
    EXPECT_FALSE(Garage().IsCollectStateActive());
    AdvanceClock(1);
    // The clock alone does not end a race; this update clears raceMode and writes it to the file.
    EXPECT_TRUE(Saves([] { Garage().UpdateRacesProgress(); }));
    EXPECT_TRUE(Garage().IsCollectStateActive());
    EXPECT_FALSE(SavedCar(0).raceMode);
}

TEST_F(StoreSportsCarInventoryTest, ATimerRunsOnWhileTheGameIsClosed) {
    Garage().UnlockCar(0);
    Garage().HandleCollectionCaptured(0);
    // The file stores the start time, not a countdown, so the two hours count although the game
    // was closed. One hour of duration minus two leaves -1 hour.
    AdvanceClock(2 * 3600);
    Restart();
    // Loading does not finish an overdue race by itself; it stays active until UpdateRacesProgress
    // is called.
    EXPECT_TRUE(Car(0).HasRaceActive());
    EXPECT_EQ(Car(0).GetRaceTimeRemaining(), -std::chrono::hours(1));
    Garage().UpdateRacesProgress();
    EXPECT_FALSE(Car(0).HasRaceActive());
}

}  // namespace
