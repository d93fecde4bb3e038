/*
 * Loads the game's real tables and string table and checks the rules that other code depends on,
 * so a bad edit to the data fails here. The fixture points the text loader at the assets
 * directory, reloads the catalogue and string table for each test, and puts the old root back
 * afterwards. Each test then reads one area: load faults, cars, clothing, missions, cash drops or
 * texts. Numbers that come from elsewhere in the game are repeated as constants at the top and
 * must be changed along with it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "TableFixture.h"
#include "data/DiskDataReader.h"
#include "data/GameItemsCatalogue.h"
#include "data/Localization.h"

// The tables and texts that ship with the game, checked against the rules the
// rest of the game relies on.

namespace {

constexpr int kFirstEverCash = 5;  // first-ever wallet
constexpr int kFirstEverCarParts = 9;
constexpr int kTutorialRunCash = 300;  // cash the tutorial run makes the player collect
// Used as an index into the car list, so at least nine collections have to exist.
constexpr int kTutorialFirstVehicleID = 8;
// Uids start at 0, so this stands for 49 presets. The string table test repeats that 49 as a
// literal, and both change when presets are added.
constexpr int kLastPresetUid = 48;

// Traffic rarity odds per 1000 m band (rarity 0 to 3): a rarity with odds in a
// band needs a car of that rarity with spawn weight in it.
constexpr std::array<std::array<int, 10>, 4> kRarityOdds = {{
    {90, 85, 80, 75, 65, 60, 56, 54, 52, 50},
    {10, 15, 20, 25, 32, 34, 36, 36, 36, 36},
    {0, 0, 0, 0, 3, 5, 6, 7, 8, 9},
    {0, 0, 0, 0, 0, 1, 2, 3, 4, 5},
}};

// Each test gets freshly loaded tables, so what one test does to the catalogue cannot reach the
// next.
class ShippedTablesTest : public TableFixture {
protected:
    // The order matters: the root has to point at the assets before Initialize and Init run, or
    // they would load from wherever the base fixture left it.
    void SetUp() override {
        TableFixture::SetUp();
        // Taken after the base SetUp and before SetRoot, so it holds the root that TearDown has to
        // give back.
        savedRoot = engine::TextResources::Root();
        engine::TextResources::SetRoot(HH_ASSETS_DIR);
        engine::TextResources::ClearOverrides();
        // Drops what an earlier test may have loaded, so that Initialize starts from an empty
        // catalogue.
        GameItemsCatalogue::ResetForTests();
        GameItemsCatalogue::Initialize();
        Localization::Init();
    }
    // Undoes SetUp in reverse. The catalogue is emptied first, so later tests do not find the
    // shipped tables in it, and the base class cleans up last.
    void TearDown() override {
        GameItemsCatalogue::ResetForTests();
        engine::TextResources::SetRoot(savedRoot);
        TableFixture::TearDown();
    }
    std::string savedRoot;
};

// The loading has already happened in SetUp, so this test only looks at its traces. The checks for
// non-empty tables are needed because a table that gave no rows and no error would pass the first
// two.
TEST_F(ShippedTablesTest, EveryTableLoadsWithoutFaults) {
    EXPECT_EQ(ErrorCount(), 0);
    EXPECT_FALSE(engine::DebugLog::CapturedContains("String table"));
    EXPECT_FALSE(GameItemsCatalogue::SportsCars().empty());
    EXPECT_FALSE(GameItemsCatalogue::Missions().empty());
    EXPECT_FALSE(GameItemsCatalogue::CashValues().distanceValues.empty());
}

TEST_F(ShippedTablesTest, CarCollectionsFollowTheGarageAndTrafficRules) {
    const auto& cars = GameItemsCatalogue::SportsCars();
    // Asserted first because the code below the loop reads car 0 and an empty list must not get
    // that far.
    ASSERT_GT(static_cast<int>(cars.size()), kTutorialFirstVehicleID) << "every vehicle template names a collection";
    // Collects the rarities seen in the loop. The comparison after it demands that each of 0 to 3
    // occurs at least once and that nothing else does.
    std::set<int> rarities;
    for (std::size_t i = 0; i < cars.size(); ++i) {
        const SportsCarData& car = *cars[i];
        SCOPED_TRACE(car.name);
        // The uid equals the position, so a car can be looked up by using its uid as an index.
        EXPECT_EQ(car.uid, static_cast<int>(i));
        EXPECT_FALSE(car.name.empty());
        // std::stoi throws if the text does not start with a number, which gtest reports as a
        // failure of this test.
        const int rarity = std::stoi(car.rarity);
        EXPECT_TRUE(rarity >= 0 && rarity <= 3);
        rarities.insert(rarity);
        // Each car has exactly five levels, but their ids may be any of seven values, 0 to 6, the
        // same number as the Garage_Upgrade keys required further down.
        ASSERT_EQ(car.upgrades.size(), 5u);
        for (const auto& level : car.upgrades) {
            EXPECT_TRUE(level->id >= 0 && level->id <= 6);
            EXPECT_GT(level->cost->Amount(), 0);
        }
        // One weight per 1000 m band. Being an ASSERT, it ends the whole test on a short list, so
        // the band loop at the end can index 0 to 9 without checking again.
        ASSERT_EQ(car.spawnWeightages.size(), 10u);
        ASSERT_EQ(car.capturabilityWeightages.size(), 10u);
        // A chance above 0 and at most 1. Only the first band is held to this range here.
        EXPECT_TRUE(car.capturabilityWeightages[0] > 0 && car.capturabilityWeightages[0] <= 1);
        EXPECT_GT(car.IncomePerVehicle->Amount(), 0);
        EXPECT_GT(car.raceDuration.count(), 0);
        EXPECT_GT(car.collectionCountLimit, 0);
    }
    EXPECT_EQ(rarities, (std::set<int>{0, 1, 2, 3}));

    const SportsCarData& first = *cars[0];
    EXPECT_EQ(first.rarity, "0") << "car 0 leads the Common group";
    // The wallet's 9 car parts must pay for the first upgrade, so a price of 9 passes and 10
    // fails.
    EXPECT_LE(first.upgrades[0]->cost->Amount(), kFirstEverCarParts) << "first upgrade with the first-ever car parts";
    // The limit is 5 + 300 = 305 cash, what a new player holds after the tutorial run if nothing
    // was spent.
    EXPECT_LE(first.unlockCost->Amount(), kFirstEverCash + kTutorialRunCash) << "revealed with the tutorial run's cash";

    // Goes through the 40 pairs of band and rarity and demands a car only where the odds are above
    // zero. Weights in a band without odds are allowed.
    for (int band = 0; band < 10; ++band) {
        for (int rarity = 0; rarity < 4; ++rarity) {
            // Rarity 2 is skipped in bands 0 to 3 and rarity 3 in bands 0 to 4. Each column of the
            // odds adds up to 100, for example 50 + 36 + 9 + 5 in the last band, so a rarity with
            // odds but no car would leave part of the draw without a match.
            if (kRarityOdds[static_cast<std::size_t>(rarity)][static_cast<std::size_t>(band)] == 0) continue;
            // One car is enough: in band 4, rarity 2 has odds of 3, so some car of rarity "2"
            // needs a weight above 0 at index 4.
            const bool spawns = std::any_of(cars.begin(), cars.end(), [&](const SportsCarDataPtr& car) {
                return std::stoi(car->rarity) == rarity && car->spawnWeightages[static_cast<std::size_t>(band)] > 0;
            });
            EXPECT_TRUE(spawns) << "rarity " << rarity << " in band " << band;
        }
    }
}

TEST_F(ShippedTablesTest, ClothingIsPricedInItsCategorysCurrency) {
    // Holds pointers to the catalogue's own lists, so nothing is copied and the pairs are valid
    // only while the catalogue stays loaded.
    const std::vector<std::pair<std::vector<ClothingItemDataPtr>*, CurrencyType>> tables = {
        {&GameItemsCatalogue::ClothingTops(), CurrencyType::ClothingTop},
        {&GameItemsCatalogue::ClothingBottoms(), CurrencyType::ClothingBottom},
        {&GameItemsCatalogue::ClothingAccessories(), CurrencyType::ClothingAccessories},
        {&GameItemsCatalogue::ClothingFootwear(), CurrencyType::Footwear},
    };
    for (const auto& [items, currency] : tables) {
        // Adds the currency to each failure message, which tells the four tables apart.
        SCOPED_TRACE(CurrencyTypeName(currency));
        EXPECT_GE(items->size(), 2u);
        // Created anew for each table, so ids must be unique within a category but may repeat
        // between categories.
        std::set<int> uids;
        for (const auto& item : *items) {
            // The second member of the result is false when the uid was already in the set, which
            // makes the insert itself the duplicate check.
            EXPECT_TRUE(uids.insert(item->uid).second) << "unique ids";
            EXPECT_EQ(item->cost->Currency(), currency);
            EXPECT_GT(item->cost->Amount(), 0);
            EXPECT_FALSE(item->name.empty());
        }
    }
}

// True if either the event or its data points to a chase: JumpOn with SportsCar counts, Stay with
// TrafficVehicle does not. Event and data are dereferenced unchecked, so callers must first make
// sure that both are set.
bool NeedsPoliceChase(const Mission& m) {
    const MissionEventType type = m.trackedEvent->type;
    const MissionEventDataType data = m.trackedEvent->data->dataType;
    return type == MissionEventType::Evade || type == MissionEventType::Busted ||
           data == MissionEventDataType::CopChase || data == MissionEventDataType::SportsCar;
}

// Looks up each preset's event and data as a pair. Hit with Currency fails although both occur in
// the set, because no run event combines them. When the run starts or stops sending a kind of
// event, the set has to follow.
TEST_F(ShippedTablesTest, EveryPresetMissionCanBeReachedInPlay) {
    // Event kinds that the run feeds to missions.
    const std::set<std::pair<MissionEventType, MissionEventDataType>> fedByRun = {
        {MissionEventType::CollectInGameplay, MissionEventDataType::Currency},
        {MissionEventType::CollectInGameplay, MissionEventDataType::MysteryBox},
        {MissionEventType::Consume, MissionEventDataType::HeadStart},
        {MissionEventType::Score, MissionEventDataType::Score},
        {MissionEventType::DistanceCovered, MissionEventDataType::Distance},
        {MissionEventType::JumpOn, MissionEventDataType::TrafficVehicle},
        {MissionEventType::JumpOff, MissionEventDataType::TrafficVehicle},
        {MissionEventType::JumpOn, MissionEventDataType::SportsCar},
        {MissionEventType::JumpOff, MissionEventDataType::SportsCar},
        {MissionEventType::Stay, MissionEventDataType::CopChase},
        {MissionEventType::Stay, MissionEventDataType::TrafficVehicle},
        {MissionEventType::Stay, MissionEventDataType::SportsCar},
        {MissionEventType::Evade, MissionEventDataType::Unspecified},
        {MissionEventType::Busted, MissionEventDataType::Unspecified},
        {MissionEventType::Hit, MissionEventDataType::Obstacle},
        {MissionEventType::RunStart, MissionEventDataType::Unspecified},
        {MissionEventType::RunEnd, MissionEventDataType::Unspecified},
    };
    const auto& missions = GameItemsCatalogue::Missions();
    // Also protects the count over the first three presets at the end, which would run past a
    // shorter list.
    ASSERT_EQ(static_cast<int>(missions.size()), kLastPresetUid + 1);
    for (std::size_t i = 0; i < missions.size(); ++i) {
        const Mission& m = *missions[i];
        SCOPED_TRACE("mission " + std::to_string(i));
        // Position and uid agree, as with the cars, so a gap or a swapped row in the table shows
        // up here.
        EXPECT_EQ(m.uid, static_cast<int>(i));
        // Ends the test at the first preset without event or data, since the lines below and
        // NeedsPoliceChase follow both pointers.
        ASSERT_TRUE(m.trackedEvent && m.trackedEvent->data);
        EXPECT_TRUE(fedByRun.count({m.trackedEvent->type, m.trackedEvent->data->dataType}));
        EXPECT_FALSE(m.trackedEvent->data->id.has_value()) << "no presets bound to one vehicle or obstacle";
        EXPECT_GT(m.targetCount, 0);
        // Accepts -1 or a limit of at least 1. A limit of 0 fails, as does any other negative
        // number.
        EXPECT_TRUE(m.attemptsLimit == -1 || m.attemptsLimit >= 1);
        // Presets with a limit may track RunEnd but not RunStart. Those with -1 skip this check.
        if (m.attemptsLimit >= 0) {
            EXPECT_NE(m.trackedEvent->type, MissionEventType::RunStart);
        }
        EXPECT_GT(m.skipCost->Amount(), 0);
        EXPECT_GT(m.reward->Amount(), 0);
        EXPECT_FALSE(m.descripttion.empty());
        // Covers indexes 0 to 11, the first twelve presets. Sports car events are shut out here
        // too, since NeedsPoliceChase counts them.
        if (i < 12) {
            EXPECT_FALSE(NeedsPoliceChase(m)) << "early presets need no police chase";
        }
        if (i < 3) {
            EXPECT_EQ(m.attemptsLimit, -1) << "the first three add up over runs";
        }
    }
    // Counts rewards in Premium among presets 0 to 2. At least one is required, so a new player
    // can earn the currency that continues cost.
    const int premiumEarly =
        static_cast<int>(std::count_if(missions.begin(), missions.begin() + 3, [](const MissionPtr& m) {
            return m->reward->Currency() == CurrencyType::Premium;
        }));
    EXPECT_GE(premiumEarly, 1) << "continues cost gold and the first-ever wallet has none";
}

// Row i of each list belongs to the distance at index i, so the lists have to be read in step.
TEST_F(ShippedTablesTest, CashDropsStartAtDistanceZero) {
    const CashDropValues& cash = GameItemsCatalogue::CashValues();
    ASSERT_FALSE(cash.distanceValues.empty());
    // An exact zero: if the first row began later, a run's first metres would come before the
    // table.
    EXPECT_EQ(cash.distanceValues[0], 0.0f);
    // Notes worth 10 reach 300 after 30 pieces, while notes worth 7 could not hit it exactly.
    EXPECT_EQ(kTutorialRunCash % cash.cashValues[0], 0) << "the tutorial's notes add up to its goal";
    for (std::size_t i = 0; i < cash.distanceValues.size(); ++i) {
        EXPECT_GT(cash.cashValues[i], 0);
        // Together with the next line this puts each row in strict order, note below pile below
        // bag. Equal values fail.
        EXPECT_GT(cash.pileValues[i], cash.cashValues[i]);
        EXPECT_GT(cash.bagValues[i], cash.pileValues[i]);
        // The three box chances are percentages that must share out the whole 100. The float
        // comparison allows a few rounding steps, because the sum of three fractions may miss 100
        // by a hair.
        EXPECT_FLOAT_EQ(cash.mysteryCommonSpawnProbability[i] + cash.mysteryRareSpawnProbability[i] +
                            cash.mysteryEpicSpawnProbability[i],
                        100.0f);
        // Strictly less, so equal chances for rare and epic fail as well.
        EXPECT_LT(cash.mysteryRareSpawnProbability[i], cash.mysteryEpicSpawnProbability[i])
            << "the box draw tests rare first, then epic";
    }
}

// Every key the game's screens ask the string table for.
const std::vector<std::string> kRequiredKeys = {
    // In-run screens
    "HUD_EvadeCopsText",
    "HUD_CopsEvadedText",
    "HUD_BustedText",
    "HUD_CollectNitrosText",
    "Pause_heading",
    "Pause_buttonresume",
    "Pause_buttonrestart",
    "Pause_quitbutton",
    "DeathScreen_missions",
    "DeathScreen_heading",
    "DeathScreen_play",
    "DeathScreen_cashdoubler",
    "DeathScreen_scoreheading",
    "DeathScreen_score",
    "DeathScreen_cash",
    "DeathMissionsScreen_Continue",
    "ShopBoosts_HeadstartText",
    "ShopBoosts_HeadStartQuantityText",
    "ShopBoosts_HeadStartInfo",
    "QuitConfirmationPopup_Text",
    "RestartConfirmation_Title",
    "RestartConfirmation_Cancel",
    "RestartConfirmation_Restart",
    "Continue_MissionHeading",
    "Continue_MissionProgressText",
    "Continue_BeatingScoreHeading",
    "Continue_CurrentScore_CurrentscoreText",
    "Continue_CurrentScore_HighscoreText",
    "Continue_Heading",
    "Continue_SaveMeButton",
    "Continue_WatchAdVideoButton",
    "LoadingScreen_Text",
    "NoAdAvailable_Heading",
    "NoAdAvailable_Description",
    "CannotAfford_Heading",
    "CannotAfford_BottomText",
    "RewardedAds_Waiting",
    // Shop and mystery boxes
    "ShopMenu_HeadingText",
    "ShopMenu_TabTextBoost",
    "ShopBundle_HeadingText",
    "ShopMystery_Heading",
    "ShopMystery_ViewPricesButtonText",
    "ShopMystery_GetExcitingPricesCaptionText",
    "ShopBundle_MostPopularTagText",
    "Shopbundle_NotEnoughCurrencyPopUpHeading",
    "Shopbundle_NotEnoughCurrencyPopUpCaption",
    "Shopbundle_NotEnoughCurrencyPopUpOkButtonText",
    "ShopMystery_MysteryBoxRareText",
    "ShopMystery_MysteryBoxEpicText",
    "ShopMystery_MysteryBoxCommonText",
    // Main menu
    "HomeScreen_TapToPlayButtonText",
    "HomeScreen_GarageButtonText",
    "HomeScreen_GearButtonText",
    "HomeScreen_VideoConfirmationPopup_Heading",
    "HomeScreen_VideoConfirmationPopup_Caption",
    "HomeScreen_VideoConfirmationPopup_YesButton",
    "HomeScreen_VideoConfirmationPopup_NoButton",
    "HomeScreen_VideoConfirmationPopup_MysteryBox_Common",
    "HomeScreen_VideoConfirmationPopup_MysteryBox_Epic",
    "HomeScreen_VideoConfirmationPopup_MysteryBox_Rare",
    "HomeScreen_RatePopup_Heading",
    "HomeScreen_RatePopup_Caption",
    "HomeScreen_RatePopup_Feedback_Heading",
    "HomeScreen_RatePopup_Feedback_Caption",
    "HomeScreen_RatePopup_Feedback_OKButtonText",
    "HomeScreen_NewCarSpottedText",
    "HomeScreen_NewCarSpotted_GarageButtonText",
    "HomeScreen_AdNotAvailablePopUp_Heading",
    "HomeScreen_AdNotAvailablePopUp_Description",
    "HomeScreen_AdNotAvailablePopUp_ButtonText",
    // Settings
    "Settings_Menu_Heading",
    "Settings_music",
    "Settings_sfx",
    "Settings_reminders",
    "SettingButton_off",
    "SettingButton_on",
    "Settings_privaacy",
    "Settings_ads",
    "Settings_tos",
    "Settings_privacy",
    // Garage
    "Garage_Heading",
    "Garage_UpgradePopup_Heading",
    "Garage_UpgradePopup_UpgradeButton",
    "Garage_UpgradePopup_UpgradeMaxButton",
    "Garage_UpgradePopup_CarsCollectedText",
    "Garage_CarUnlockedPopup_Heading",
    "Garage_CarUnlockedPopup_OkButton",
    "Garage_CarUnlockConfrimationPopup_Heading",
    "Garage_NotEnoughCurrency_Cash_Heading",
    "Garage_NotEnoughCurrency_Cash_Description",
    "Garage_NotEnoughCurrency_CarParts_Heading",
    "Garage_NotEnoughCurrency_CarParts_Description",
    "Garage_Rarity_Common",
    "Garage_Rarity_Rare",
    "Garage_Rarity_VeryRare",
    "Garage_Rarity_Epic",
    "Garage_Upgrade1",
    "Garage_Upgrade2",
    "Garage_Upgrade3",
    "Garage_Upgrade4",
    "Garage_Upgrade5",
    "Garage_Upgrade6",
    "Garage_Upgrade7",
    // Clothing
    "Gear_BannerText",
    "Gear_Cant_EquipButtonText",
    "Gear_Cant_Buy_Title",
    "Gear_Cant_Buy_Text1",
    "Gear_Cant_Buy_MysteryBox_Title",
    "Gear_Cant_Buy_MysteryBox_Text",
    // Leaderboard
    "Leaderboad_BannerText",
    "Leaderboard_Rank",
    "Leaderboard_Name",
    "Leaderboard_Score",
    "Leaderboad_loading",
    // Menu tutorial
    "MenuTutorial_TapTotplay_CongratsHeading",
    "MenuTutorial_TapTotplay_Congrats",
    "MenuTutorial_TapTotplay_TapToPlayText",
    "MenuTutorial_TapToPlayCollectCash_CollectHeading",
    "MenuTutorial_TapToPlayCollectCash_CollectText",
    "MenuTutorial_VisitGarage_RevealText",
    "MenuTutorial_CollectionUnlock_CollectionUnlockHeading",
    "MenuTutorial_CollectionPopupTutorial_Heading",
    "MenuTutorial_CollectionPopupTutorial_ButtonText",
    "MenuTutorial_CarUnlockedPopup_CarRevealed",
    "MenuTutorial_CarUnlockedPopup_OkButtonText",
    "MenuTutorial_CaptureCarInGame_Text",
    "MenuTutorial_CaptureCarInGame_ContinueButtonText",
    "MenuTutorial_TapToPlayCaptureCar_Heading",
    "MenuTutorial_TapToPlayCaptureCar_Text",
    "MenuTutorial_CompleteMissions_Heading",
    "MenuTutorial_CompleteMissions_Text",
    "MenuTutorial_VisitGarageAfterCapture_MainMenuGarageText",
    "MenuTutorial_UpgradeCollection_Text",
    "MenuTutorial_CheatRacePopup_Heading",
    "MenuTutorial_CheatRacePopup_Text",
    "MenuTutorial_CheatRacePopup_ButtonText",
    "MenuTutorial_TutorialCompletedText",
    "MenuTutorial_UpgradeCollection_UpgradeText",
    "MenuTutorial_UpgradeCollection_CheatText",
    "MenuTutorial_CheatRace_CheatText",
    // Tutorial run and run hints
    "Tutorial_TapAndHold",
    "Tutorial_SpendCashInGarage",
    "Tutorial_StealThatCar",
    "Tutorial_CheckNewCar",
    "Tutorial_TouchAndHold",
    "Tutorial_Hold_Drag",
    "Tutorial_Collect_Cash",
    "Tutorial_EasyMoney",
    "Tutorial_Avoid_Obstacles",
    "Tutorial_YouGotThis",
    "Tutorial_AlignYourCar",
    "Tutorial_ReleaseToJump",
    "Tutorial_HoldOn",
    "Tutorial_2MoreCars",
    "Tutorial_NailedIt",
    "Tutorial_CapturableVehicle",
    "Tutorial_GoThroughRoadbloack",
    "Tutorial_Garagepop_continue",
    // Advertising consent popup
    "Appodeal_Caption",
    "Appodeal_Text1",
    "Appodeal_Text2",
    "Appodeal_Text3",
    "Appodeal_Text4",
    "Appodeal_Text5",
    "Appodeal_Continue",
    "Appodeal_Yes",
    "Appodeal_No",
};

// Keys filled with arguments: one bracketed placeholder each.
const std::vector<std::string> kKeysWithOneArgument = {
    "Tutorial_Collect_Cash", "HUD_CollectNitrosText", "Garage_Upgrade1", "Garage_Upgrade2", "Garage_Upgrade3",
    "Garage_Upgrade4",       "Garage_Upgrade5",       "Garage_Upgrade6", "Garage_Upgrade7"};

// The keys come from two sources: the fixed list above and one key per mission in the catalogue,
// Mission_0 to Mission_48. A new screen text needs an entry in the fixed list to be covered.
TEST_F(ShippedTablesTest, StringTableAnswersEveryKeyTheGameAsksFor) {
    // A copy, because the mission keys are appended and the shared list is const.
    std::vector<std::string> keys = kRequiredKeys;
    for (const auto& mission : GameItemsCatalogue::Missions())
        keys.push_back("Mission_" + std::to_string(mission->uid));
    // Catches a catalogue that came up short: with fewer missions the loop above would simply add
    // fewer keys, and the rest would go unchecked.
    EXPECT_EQ(keys.size(), kRequiredKeys.size() + 49);
    // An empty text is what counts as a missing answer. The key is printed with the failure, as
    // the loop has no other trace.
    for (const auto& key : keys) EXPECT_FALSE(Localization::GetText(key).empty()) << key;
    // Two arguments are passed although one is expected. No '[' left means each placeholder was
    // filled, a '7' shows that the first argument was used, and the absence of '8' shows that
    // nothing asked for the second. These texts must therefore contain no bracket or digit 8 of
    // their own.
    for (const auto& key : kKeysWithOneArgument) {
        EXPECT_EQ(Localization::GetText(key, {"7", "8"}).find('['), std::string::npos) << key;
        EXPECT_NE(Localization::GetText(key, {"7", "8"}).find('7'), std::string::npos) << key;
        EXPECT_EQ(Localization::GetText(key, {"7", "8"}).find('8'), std::string::npos) << key;
    }
    // Looks for the message in the log captured so far, which includes the loading done in SetUp.
    EXPECT_FALSE(engine::DebugLog::CapturedContains("already defined")) << "keys are unique";
}

}  // namespace
