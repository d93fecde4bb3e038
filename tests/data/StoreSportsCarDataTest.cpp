/*
 * Checks the calculations of a single SportsCarData, without a garage or a save file. The first
 * half covers lookups and sums: weights by distance, bought upgrades, income and rarity. The
 * second half covers the race timer and the price of finishing it early. Those tests replace the
 * source of LocalClock with a field of the fixture, so time moves only when a test calls Advance
 * and the results are exact.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "data/LocalClock.h"
#include "data/SportsCarData.h"

namespace {

using std::chrono::hours;
using std::chrono::seconds;

// Each band gets its own value in both lists, so a wrong index shows up at once: band 3 reads 4
// for spawning and 3.5 for capturing.
SportsCarData CarWithBands() {
    SportsCarData car;
    for (int band = 0; band < 10; ++band) {
        car.spawnWeightages.push_back(band + 1);
        car.capturabilityWeightages.push_back(0.5f + static_cast<float>(band));
    }
    return car;
}

struct BandCase {
    float distance;
    int band;
};

class SportsCarBandTest : public ::testing::TestWithParam<BandCase> {};

TEST_P(SportsCarBandTest, PicksTheThousandMetreBand) {
    const SportsCarData car = CarWithBands();
    EXPECT_EQ(car.GetSpawnWheitageForDistance(GetParam().distance), GetParam().band + 1);
    EXPECT_FLOAT_EQ(car.GetCapturabilityWheitageForDistance(GetParam().distance),
                    0.5f + static_cast<float>(GetParam().band));
}

// The values sit on the edges: 999.9 is still band 0 and 1000 is band 1. Distances beyond the last
// band use band 9 and negative ones use band 0. The huge 1e30 does not fit an int, so the limit
// has to be applied before the conversion.
INSTANTIATE_TEST_SUITE_P(Distances, SportsCarBandTest,
                         ::testing::Values(BandCase{0, 0}, BandCase{999.9f, 0}, BandCase{1000, 1}, BandCase{9500, 9},
                                           BandCase{25000, 9}, BandCase{-40, 0}, BandCase{1e30f, 9}));

// A car without weights must give zero instead of indexing an empty list.
TEST(SportsCarDataTest, EmptyWeightListsReadZero) {
    const SportsCarData car;
    EXPECT_EQ(car.GetSpawnWheitageForDistance(1500), 0);
    EXPECT_EQ(car.GetCapturabilityWheitageForDistance(1500), 0.0f);
}

// The position in the list is the level: TrustMe is level 0 and OnTheRun is level 4. A
// currentLevel of -1 means that nothing has been bought.
SportsCarData CarWithUpgrades(int currentLevel) {
    SportsCarData car;
    const CarCollectionUpgradesIDs ids[] = {CarCollectionUpgradesIDs::TrustMe, CarCollectionUpgradesIDs::CashMoney,
                                            CarCollectionUpgradesIDs::Jump, CarCollectionUpgradesIDs::GTA,
                                            CarCollectionUpgradesIDs::OnTheRun};
    for (auto id : ids) {
        auto level = std::make_shared<CarCollectionUpgrade>();
        level->id = static_cast<int>(id);
        level->cost = MakeCost(10, CurrencyType::CarParts);
        car.upgrades.push_back(level);
    }
    car.currentLevel = currentLevel;
    return car;
}

struct UpgradeCase {
    int currentLevel;
    CarCollectionUpgradesIDs id;
    bool active;
};

class SportsCarUpgradeTest : public ::testing::TestWithParam<UpgradeCase> {};

TEST_P(SportsCarUpgradeTest, CountsOnlyTheBoughtLevels) {
    EXPECT_EQ(CarWithUpgrades(GetParam().currentLevel).HasActiveUpgrade(GetParam().id), GetParam().active);
}

// An upgrade is active when its position is not above currentLevel, so OnTheRun at position 4
// needs level 4 and is off at 3. Velmoor is not in the list and stays off at any level. Level 9
// lies past the five entries and must not read beyond them.
INSTANTIATE_TEST_SUITE_P(Levels, SportsCarUpgradeTest,
                         ::testing::Values(UpgradeCase{-1, CarCollectionUpgradesIDs::TrustMe, false},
                                           UpgradeCase{-1, CarCollectionUpgradesIDs::CashMoney, false},
                                           UpgradeCase{0, CarCollectionUpgradesIDs::TrustMe, true},
                                           UpgradeCase{0, CarCollectionUpgradesIDs::CashMoney, false},
                                           UpgradeCase{1, CarCollectionUpgradesIDs::CashMoney, true},
                                           UpgradeCase{4, CarCollectionUpgradesIDs::OnTheRun, true},
                                           UpgradeCase{3, CarCollectionUpgradesIDs::OnTheRun, false},
                                           UpgradeCase{4, CarCollectionUpgradesIDs::Velmoor, false},
                                           UpgradeCase{9, CarCollectionUpgradesIDs::GTA, true}));

TEST(SportsCarDataTest, IncomeDoublesWithCashMoneyAndAgainWithTheBonus) {
    SportsCarData car = CarWithUpgrades(1);  // CashMoney bought
    car.collectionCount = 3;
    car.IncomePerVehicle = MakeCost(100, CurrencyType::Standard);
    // 3 cars x 100 = 300, doubled by CashMoney to 600. The bonus doubles that again to 1200, and
    // taking the upgrade away brings it back to 600.
    EXPECT_EQ(car.CalculateIncome(), 600);
    car.doubleBonus = true;
    EXPECT_EQ(car.CalculateIncome(), 1200);
    car.currentLevel = -1;
    EXPECT_EQ(car.CalculateIncome(), 600);
    car.collectionCount = 0;
    EXPECT_EQ(car.CalculateIncome(), 0);
}

TEST(SportsCarDataTest, RarityIsTheTextAsAnInt) {
    SportsCarData car;
    car.rarity = "2";
    EXPECT_EQ(car.GetRarity(), 2);
    car.rarity = " 3 ";
    // Spaces around the number are ignored, and text that is not a number gives 0 instead of an
    // error.
    EXPECT_EQ(car.GetRarity(), 3);
    car.rarity = "rare";
    EXPECT_EQ(car.GetRarity(), 0);
}

class SportsCarTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        now = LocalDateTime{700'000'000'000'000'000LL};
        // The clock reads the field on each call, so a later Advance takes effect without setting
        // the source again.
        LocalClock::SetSource([this] { return now; });
        car.raceDuration = hours(1);
        car.collectionCount = 3;
        car.IncomePerVehicle = MakeCost(100, CurrencyType::Standard);
    }
    // The source captures this fixture, so it must be removed before the fixture is destroyed.
    void TearDown() override { LocalClock::SetSource({}); }
    void Advance(TimeSpan span) { now.ticks += span.count(); }

    LocalDateTime now;
    SportsCarData car;
};

TEST_F(SportsCarTimerTest, StartRaceRunsTheTimerOnTheLocalClockAndClearsTheBonus) {
    car.doubleBonus = true;
    car.StartRace();
    EXPECT_TRUE(car.HasRaceActive());
    EXPECT_FALSE(car.HasDoubleBonusActive());
    EXPECT_EQ(car.raceStartTime, now);
    Advance(std::chrono::minutes(20));
    EXPECT_EQ(car.GetRaceTimeElapsed(), std::chrono::minutes(20));
    EXPECT_EQ(car.GetRaceTimeRemaining(), std::chrono::minutes(40));
    // Updating at 20 of 60 minutes must not end the race; the update at 60 minutes does, since an
    // elapsed time equal to the duration counts as complete.
    car.UpdateRaceProgress();
    EXPECT_TRUE(car.HasRaceActive());
    Advance(std::chrono::minutes(40));
    car.UpdateRaceProgress();
    EXPECT_FALSE(car.HasRaceActive()) << "ends exactly at the duration";
    EXPECT_EQ(car.GetRaceTimeElapsed(), TimeSpan::zero());
    EXPECT_EQ(car.GetRaceTimeRemaining(), TimeSpan::zero());
}

TEST_F(SportsCarTimerTest, AnOverdueTimerShowsNegativeRemainingUntilUpdated) {
    car.StartRace();
    Advance(hours(2));
    // 1 hour of duration minus 2 hours elapsed gives -1 hour. Reading the time does not end the
    // race, so callers can see a negative value until UpdateRaceProgress runs.
    EXPECT_EQ(car.GetRaceTimeRemaining(), -hours(1));
    EXPECT_TRUE(car.HasRaceActive());
    car.UpdateRaceProgress();
    EXPECT_FALSE(car.HasRaceActive());
}

TEST_F(SportsCarTimerTest, HandleRaceDurationCompleteEndsAtOnce) {
    car.StartRace();
    car.HandleRaceDurationComplete();
    EXPECT_FALSE(car.HasRaceActive());
}

struct CheatCase {
    int collectionCount;
    int incomePerCar;
    bool start;
    TimeSpan elapsed;
    int price;
};

class SportsCarCheatTest : public SportsCarTimerTest, public ::testing::WithParamInterface<CheatCase> {};

// The price is the remaining share of the duration times the full income, divided by 1500 and
// rounded up, with a minimum of 1. For 45 cars at 100 and no time passed that is 4500 / 1500 = 3.
TEST_P(SportsCarCheatTest, PricesTheRemainingShareOfTheIncome) {
    car.collectionCount = GetParam().collectionCount;
    car.IncomePerVehicle = MakeCost(GetParam().incomePerCar, CurrencyType::Standard);
    // The race has to start before the clock moves, or no time would have elapsed for it.
    if (GetParam().start) car.StartRace();
    Advance(GetParam().elapsed);
    EXPECT_EQ(car.CalculateCheatCost(), GetParam().price);
}

// The case that comes to exactly 5 shows that a whole result is not rounded up further. A timer
// that is overdue, stopped or without income falls back to 1.
INSTANTIATE_TEST_SUITE_P(
    Timers, SportsCarCheatTest,
    ::testing::Values(CheatCase{12, 100, true, std::chrono::minutes(30), 1},     // ceil(0.5 x 1200 / 1500) = ceil(0.4)
                      CheatCase{45, 100, true, TimeSpan::zero(), 3},             // whole duration on 4500
                      CheatCase{45, 100, true, hours(3), 1},                     // overdue
                      CheatCase{45, 100, false, TimeSpan::zero(), 1},            // not running
                      CheatCase{0, 100, true, TimeSpan::zero(), 1},              // no captures
                      CheatCase{100, 100, true, std::chrono::minutes(15), 5},    // 0.75 x 10000 / 1500 = 5
                      CheatCase{100, 100, true, std::chrono::minutes(16), 5}));  // ceil(4.93)

TEST_F(SportsCarTimerTest, ATimerWithoutDurationCostsOne) {
    // A duration of zero leaves no share to compute, so the division is avoided and the minimum
    // price applies.
    car.raceDuration = TimeSpan::zero();
    car.StartRace();
    EXPECT_EQ(car.CalculateCheatCost(), 1);
}

}  // namespace
