// The garage's trades as a player makes them: unlocking a collection for
// cash, collecting a race's income, doubling the income after a video,
// buying upgrades with car parts and ending a race early for gold.
#include <string>

#include "GarageFixture.h"
#include "data/Localization.h"
#include "menus/NotEnoughCashPopupHandler.h"
#include "platform/services/AdMediationService.h"
#include "platform/ui/Text.h"

namespace {

using nlohmann::ordered_json;

// Gives the values of the captured line at index for an event. An index past the end gives a null
// json instead of an out-of-range read, so a missing event fails the test's comparison.
// ordered_json compares its keys in sequence, so expected objects must list them in the order the
// event writes them.
ordered_json Values(const char* event, std::size_t index = 0) {
    const auto lines = AnalyticsCapture::EngineLines(event);
    return index < lines.size() ? AnalyticsCapture::Values(lines[index]) : ordered_json();
}

class GarageTrade : public ShippedGarage {
protected:
    void Script(const std::string& lines) { ShippedRun::Script(lines); }
    void PressIn(const std::string& path) { Script("press \"" + std::string(kGarage) + "/" + path + "\""); }
    std::string NotEnoughTitle() const {
        return TextAt(std::string(kGarage) + "/NotEnoughCurrencyPopup/Container/HeadingText");
    }
};

// The tap opens the confirmation and takes no money. Yes pays, 2000 - 1500 = 500, unlocks and
// saves the car, and replaces the confirmation with the unlocked popup.
TEST_F(GarageTrade, AnAffordableCollectionIsUnlockedAfterTheConfirmationAndItsTileTurnsUnlocked) {
    // The balance is set in the shape callback so that it is in place before the garage opens.
    OpenGarage(TutorialStage::PostTutorial, [] { SetBalance(CurrencyType::Standard, 2000); });
    CollectionItem* tile = TileOf(1);
    Tap(tile);
    EXPECT_TRUE(Shown("GarageScreen/ConfirmationPopup"));
    EXPECT_EQ(TextAt("Canvas/GarageScreen/ConfirmationPopup/Container/CostText"), "1500<sprite=0>");
    EXPECT_EQ(TextAt("Canvas/GarageScreen/ConfirmationPopup/Container/CarName"), "Pebble Hatch");
    EXPECT_EQ(TextAt("Canvas/GarageScreen/ConfirmationPopup/Container/HeadingText"),
              Localization::GetText("Garage_CarUnlockConfrimationPopup_Heading"));

    // Cleared right before the press because Values reads the first captured line by default,
    // which must be the one this press causes.
    AnalyticsCapture::Clear();
    PressIn("ConfirmationPopup/Container/YesButton");
    EXPECT_FALSE(Shown("GarageScreen/ConfirmationPopup"));
    EXPECT_EQ(Balance(CurrencyType::Standard), 500);
    EXPECT_EQ(Car(1).status, CarStatus::Unlocked);
    EXPECT_EQ(Saved()->sportsCarsInventory->GetCarForID(1)->status, CarStatus::Unlocked);
    EXPECT_EQ(Values("vehicle_revealed"), (ordered_json{{"vehicle_id", 1}, {"total_revealed", 1}}));
    EXPECT_TRUE(Shown("GarageScreen/CarUnlockedPopup"));
    EXPECT_EQ(TextAt("Canvas/GarageScreen/CarUnlockedPopup/Container/CarName"), "Pebble Hatch");
    EXPECT_FALSE(tile->collectionlockedCar->sceneObject().activeSelf());
    EXPECT_TRUE(tile->progressBar->activeSelf());
    Frames(1);
    EXPECT_EQ(TextAt("Canvas/GarageScreen/Scroll View/Viewport/Content/RarityHeading(Clone)/RarityText"),
              Localization::GetText("Garage_Rarity_Common") + " (1/5)");

    PressIn("CarUnlockedPopup/Container/BackButton");
    EXPECT_FALSE(Shown("GarageScreen/CarUnlockedPopup"));
    EXPECT_TRUE(Shown("GarageScreen"));
}

// 1600 covers the price of 1500 when the tile is tapped, but 1600 - 200 = 1400 does not when Yes
// is pressed. The purchase must then fail as a whole: the 1400 stay, the car stays locked, no
// reveal is reported, and the not-enough popup opens in place of the unlocked one.
TEST_F(GarageTrade, NoChangesNothingAndYesChecksThePriceAgainBeforePaying) {
    OpenGarage(TutorialStage::PostTutorial, [] { SetBalance(CurrencyType::Standard, 1600); });
    Tap(TileOf(1));
    PressIn("ConfirmationPopup/Container/NoButton");
    EXPECT_FALSE(Shown("GarageScreen/ConfirmationPopup"));
    EXPECT_EQ(Balance(CurrencyType::Standard), 1600);

    // The balance drops while the confirmation is open (cash spent elsewhere).
    Tap(TileOf(1));
    Wallet()->Deduct(Cost(200, CurrencyType::Standard));
    AnalyticsCapture::Clear();
    PressIn("ConfirmationPopup/Container/YesButton");
    EXPECT_EQ(Balance(CurrencyType::Standard), 1400);
    EXPECT_EQ(Car(1).status, CarStatus::Locked);
    EXPECT_TRUE(AnalyticsCapture::EngineLines("vehicle_revealed").empty());
    EXPECT_TRUE(Shown("GarageScreen/NotEnoughCurrencyPopup"));
    EXPECT_FALSE(Shown("GarageScreen/CarUnlockedPopup"));
    EXPECT_EQ(NotEnoughTitle(), Localization::GetText("Garage_NotEnoughCurrency_Cash_Heading"));
}

TEST_F(GarageTrade, CollectingPaysTheDoubledIncomeOnceStartsTheNextRaceAndFliesFromTheTile) {
    OpenGarage(TutorialStage::PostTutorial, [] {
        // Populate goes first because it sets the status and starts and ends a race; level, bonus
        // and earlier income are then laid over the finished race. incomeEarned is a running
        // total, so starting it at 100 shows that collecting adds to it.
        Populate(0, 3, false);
        Car(0).currentLevel = 0;  // its first level is CashMoney
        Car(0).doubleBonus = true;
        Car(0).incomeEarned = 100;
    });
    const int cash = Balance(CurrencyType::Standard);
    CollectionItem* tile = TileOf(0);
    EXPECT_TRUE(tile->cashCollectGroup->activeSelf());
    AnalyticsCapture::Clear();
    Tap(tile);
    // Three cars at 40 each make 120, doubled by the first upgrade to 240 and by the bonus to 480.
    // The event's total is then 100 + 480 = 580.
    const int income = 3 * 40 * 2 * 2;
    EXPECT_EQ(Balance(CurrencyType::Standard), cash + income);
    EXPECT_EQ(Values("vehicle_race_earning_collected"),
              (ordered_json{{"vehicle_id", 0}, {"earning_value", income}, {"total_earning", 100 + income}}));
    EXPECT_EQ(Values("cash_added")["amount"], income);
    EXPECT_TRUE(Car(0).HasRaceActive());
    EXPECT_FALSE(Car(0).HasDoubleBonusActive());
    EXPECT_EQ(GameController::instance->lastTappedPos, tile->transform().position());
    engine::SceneObject* flyIn = At("Canvas/CashFlyIn(Clone)");  // the currency bar's fly-in starts at the tile
    ASSERT_NE(flyIn, nullptr);
    EXPECT_EQ(flyIn->transform().position(), tile->transform().position());
    EXPECT_FALSE(tile->cashCollectGroup->activeSelf());
    engine::Transform* effect = tile->transform().Find("CollectionCollectFx(Clone)");
    ASSERT_NE(effect, nullptr);
    // The effect must take the slot directly before the car picture, not the end of the child
    // list.
    EXPECT_EQ(effect->GetSiblingIndex() + 1, tile->transform().Find("CollectionCarImage")->GetSiblingIndex());
    GameSeconds(2.1);
    EXPECT_EQ(tile->transform().Find("CollectionCollectFx(Clone)"), nullptr);
    // A second tap on the racing tile opens the upgrade popup and pays nothing.
    Tap(tile);
    EXPECT_EQ(Balance(CurrencyType::Standard), cash + income);
}

// One way the repairs video can go: populated and finished set the scene, and doubled is the
// expected result. Doubling needs both a populated collection and a video watched to its end, so
// it is true in just one of the three cases below.
struct VideoCase {
    const char* what;
    bool populated;
    bool finished;
    bool doubled;
};

// GarageTrade already brings in testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class DoubleIncome : public GarageTrade, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(DoubleIncome, AFinishedRepairsVideoReachesTheGarageAndDoublesEveryPopulatedCollection) {
    const VideoCase& c = GetParam();
    engine::AdMediationService::SetVideosWatchedToEnd(c.finished);
    OpenGarage(TutorialStage::PostTutorial, [&] {
        // Collection 0 is in mid-race, collection 1 has income waiting and collection 2 is merely
        // unlocked. The checks can thus show that the bonus goes to both populated ones, whatever
        // their race is doing, and passes over the third.
        if (c.populated) {
            Populate(0, 2, true);
            Populate(1, 1, false);
        }
        Unlock(2);
    });
    auto* button = garage->doubleIncomeButton.Get();
    EXPECT_EQ(button->interactable, c.populated);
    if (!c.populated) garage->DoubleButtonCalbback();  // the button cannot be pressed; ask as it would
    else PressIn("DoubleIncomeButton");
    // The video's report is waited for first, and then game time runs so that the garage can act
    // on it; checks made straight after the press could still see the state before the bonus.
    engine::AdMediationService::WaitForPendingReport();
    GameSeconds(1.1);
    const auto placements = engine::AdMediationService::ShownPlacements();
    ASSERT_FALSE(placements.empty());
    EXPECT_EQ(placements.back(), "Repairs");
    EXPECT_EQ(Values("ad_viewed")["location"], "Repairs");
    EXPECT_EQ(Car(0).HasDoubleBonusActive(), c.doubled);
    EXPECT_EQ(Car(1).HasDoubleBonusActive(), c.doubled);
    EXPECT_FALSE(Car(2).HasDoubleBonusActive());
    EXPECT_EQ(AnalyticsCapture::EngineLines("garage_earning_doubled").size(), c.doubled ? 1u : 0u);
    if (c.doubled) {
        EXPECT_TRUE(Saved()->sportsCarsInventory->GetCarForID(1)->doubleBonus);
        // With both populated collections doubled, another video has nothing left to give, so the
        // button stays dead until one of them loses its bonus.
        EXPECT_FALSE(button->interactable);
        EXPECT_FALSE(TileOf(2)->doubleTag->activeSelf());
        EXPECT_TRUE(TileOf(0)->doubleTag->activeSelf());
        // The waiting income is doubled; its next race clears the bonus.
        const int cash = Balance(CurrencyType::Standard);
        Tap(TileOf(1));
        // Collection 1 holds one car that earns 60, so the doubled payout is 120.
        EXPECT_EQ(Balance(CurrencyType::Standard), cash + 60 * 2);
        Frames(1);
        EXPECT_TRUE(button->interactable);  // collection 1 races on without its bonus
    }
}

INSTANTIATE_TEST_SUITE_P(Videos, DoubleIncome,
                         ::testing::Values(VideoCase{"watched to the end", true, true, true},
                                           VideoCase{"closed early", true, false, false},
                                           VideoCase{"nothing populated", false, true, false}),
                         [](const auto& info) {
                             // GoogleTest accepts letters, digits and underscores in a parameter
                             // name, so "watched to the end" becomes watched_to_the_end. The cast
                             // to unsigned char is needed because isalnum is undefined for
                             // negative char values.
                             std::string name = info.param.what;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

TEST_F(GarageTrade, UpgradesAreBoughtInOrderWithCarPartsUntilTheLastLevel) {
    OpenGarage(TutorialStage::PostTutorial, [] {
        Unlock(0);
        // Exactly the sum of the five prices, 210, so a wrong charge shows up as an upgrade that
        // cannot be paid or as a remainder at the end.
        SetBalance(CurrencyType::CarParts, 5 + 15 + 30 + 60 + 100);
    });
    Tap(TileOf(0));
    Frames(1);
    ASSERT_TRUE(Shown("GarageScreen/UpgradePopup"));
    UpgradePopupManager* popup = Popup();
    EXPECT_EQ(TextAt("Canvas/GarageScreen/UpgradePopup/Heading/CarName"), "Breadbox Wagon");
    EXPECT_EQ(TextAt("Canvas/GarageScreen/UpgradePopup/CollectionCount"), "0/5");
    EXPECT_EQ(TextAt("Canvas/GarageScreen/UpgradePopup/BonusText"), "<sprite=0>40");
    EXPECT_EQ(TextAt("Canvas/GarageScreen/UpgradePopup/RaceGroup/TimerText"), "00:00:00");
    EXPECT_FALSE(popup->cheatButton->interactable);
    EXPECT_EQ(TextAt("Canvas/GarageScreen/UpgradePopup/UpgradeGroup/Upgrade1/TitleText"), "Cash Money!");
    EXPECT_EQ(TextAt("Canvas/GarageScreen/UpgradePopup/UpgradeGroup/Upgrade1/DescriptionText"),
              Localization::GetText("Garage_Upgrade1", {"2"}));
    // The description key follows the upgrade's id plus one, not its row: row 5 holds id 5 and
    // reads Garage_Upgrade6, while row 1 holds id 0 and reads Garage_Upgrade1.
    EXPECT_EQ(TextAt("Canvas/GarageScreen/UpgradePopup/UpgradeGroup/Upgrade5/DescriptionText"),
              Localization::GetText("Garage_Upgrade6", {"25"}));
    EXPECT_EQ(TextAt("Canvas/GarageScreen/UpgradePopup/UpgradeGroup/Upgrade4/CostGroup/UpgradeCost"), "60");

    struct Level {
        int id, cost;
    };
    // This car's upgrades skip id 4, so the id is listed beside the cost and cannot be taken from
    // the row.
    const Level levels[] = {{0, 5}, {1, 15}, {2, 30}, {3, 60}, {5, 100}};
    // currentLevel is -1 before the first upgrade, so the first purchase leaves 0 and the fifth
    // leaves 4. The event counts from one: at i = 2 it reports id 2, upgrade_level 3 and a cost of
    // 30 while currentLevel is 2.
    for (int i = 0; i < 5; ++i) {
        AnalyticsCapture::Clear();
        EXPECT_EQ(popup->activeUpgradeId, levels[i].id);
        PressIn("UpgradePopup/UpgradeButton");
        EXPECT_EQ(Car(0).currentLevel, i);
        EXPECT_EQ(Values("vehicle_upgraded"), (ordered_json{{"vehicle_id", 0},
                                                            {"upgrade_id", levels[i].id},
                                                            {"upgrade_level", i + 1},
                                                            {"upgrade_cost", levels[i].cost}}))
            << i;
        EXPECT_EQ(AnalyticsCapture::EngineLines("vehicle_upgrades_maxed").size(), i == 4 ? 1u : 0u) << i;
        const std::string row = "Canvas/GarageScreen/UpgradePopup/UpgradeGroup/Upgrade" + std::to_string(i + 1);
        EXPECT_TRUE(ActiveAt(row + "/CompletedTick")) << i;
        EXPECT_FALSE(ActiveAt(row + "/CostGroup")) << i;
    }
    EXPECT_EQ(Balance(CurrencyType::CarParts), 0);
    EXPECT_EQ(Saved()->sportsCarsInventory->GetCarForID(0)->currentLevel, 4);
    EXPECT_EQ(TextAt("Canvas/GarageScreen/UpgradePopup/UpgradeButton/ButtonText"),
              Localization::GetText("Garage_UpgradePopup_UpgradeMaxButton"));
    EXPECT_FALSE(popup->upgradeButton->GetComponent<engine::Button>()->enabled());
    // A press that still arrives shows MAX and buys nothing.
    popup->UpgradeButtonCallBack();
    EXPECT_EQ(TextAt("Canvas/GarageScreen/UpgradePopup/UpgradeButton/ButtonText"), "MAX");
    EXPECT_EQ(Car(0).currentLevel, 4);
}

TEST_F(GarageTrade, TooFewCarPartsOpenTheNotEnoughPopupWhoseButtonsLeadToTheShopOrBack) {
    OpenGarage(TutorialStage::PostTutorial, [] {
        Unlock(0);
        // One part short of the first upgrade's price of 5, so the press must leave the level at
        // -1 and the 4 parts untouched.
        SetBalance(CurrencyType::CarParts, 4);
    });
    Tap(TileOf(0));
    PressIn("UpgradePopup/UpgradeButton");
    EXPECT_EQ(Car(0).currentLevel, -1);
    EXPECT_EQ(Balance(CurrencyType::CarParts), 4);
    EXPECT_TRUE(Shown("GarageScreen/NotEnoughCurrencyPopup"));
    EXPECT_EQ(NotEnoughTitle(), Localization::GetText("Garage_NotEnoughCurrency_CarParts_Heading"));
    PressIn("NotEnoughCurrencyPopup/Container/BackButton");
    EXPECT_FALSE(Shown("GarageScreen/NotEnoughCurrencyPopup"));
    EXPECT_TRUE(Shown("GarageScreen/UpgradePopup"));  // left as it was
    PressIn("UpgradePopup/UpgradeButton");
    PressIn("NotEnoughCurrencyPopup/Container/ShopButton");
    EXPECT_FALSE(Shown("GarageScreen"));
    // The garage has to be recorded as the previous menu so that the shop knows where back leads.
    EXPECT_EQ(GarageMenuScript::InScene()->menuController->previousMenu, MenuType::GarageScreen);
}

TEST_F(GarageTrade, TheCheatCostsGoldByTheRaceLeftAndEndsTheRaceForCollecting) {
    OpenGarage(TutorialStage::PostTutorial, [] {
        Populate(3, 50, true);  // income 50 x 100 = 5,000; double bonus below makes 10,000
        SetBalance(CurrencyType::Premium, 3);
    });
    // Moving the clock after the garage has opened leaves 30 minutes on the timer. At an income of
    // 5,000 with half the race left, the price is 2 gold.
    AdvanceClock(1800);  // half of the hour-long race
    Tap(TileOf(3));
    Frames(1);
    UpgradePopupManager* popup = Popup();
    EXPECT_EQ(TextAt("Canvas/GarageScreen/UpgradePopup/RaceGroup/TimerText"), "00:30:00");
    EXPECT_TRUE(popup->cheatButton->interactable);
    PressIn("UpgradePopup/RaceGroup/CheatButton");
    ASSERT_TRUE(Shown("GarageScreen/UpgradePopup/CheatConfirmationPopup"));
    EXPECT_EQ(TextAt("Canvas/GarageScreen/UpgradePopup/CheatConfirmationPopup/Container/CostText"), "2");
    Car(3).doubleBonus = true;  // twice the income, twice the price before rounding
    // The open popup works out its price again in the next frame, so the bonus turns 2 into 4
    // without reopening it. The 3 gold in the wallet covered the old price but not the new one.
    Frames(1);
    EXPECT_EQ(TextAt("Canvas/GarageScreen/UpgradePopup/CheatConfirmationPopup/Container/CostText"), "4");

    // Too little gold: the not-enough popup, nothing charged, the race goes on.
    PressIn("UpgradePopup/CheatConfirmationPopup/Container/ConfirmButton");
    EXPECT_EQ(NotEnoughTitle(), "Not Enough Gold");
    EXPECT_EQ(TextAt(std::string(kGarage) + "/NotEnoughCurrencyPopup/Container/DescriptionText"), "Buy gold from shop");
    EXPECT_TRUE(Car(3).HasRaceActive());
    EXPECT_EQ(Balance(CurrencyType::Premium), 3);
    PressIn("NotEnoughCurrencyPopup/Container/BackButton");

    // The confirmation stayed open beneath the not-enough popup, so it can be confirmed again: 5 -
    // 4 = 1. That ends the race and closes the upgrade popup, and a frame later the tile offers
    // its cash.
    SetBalance(CurrencyType::Premium, 5);
    AnalyticsCapture::Clear();
    PressIn("UpgradePopup/CheatConfirmationPopup/Container/ConfirmButton");
    EXPECT_EQ(Balance(CurrencyType::Premium), 1);
    EXPECT_FALSE(Car(3).HasRaceActive());
    EXPECT_FALSE(Shown("GarageScreen/UpgradePopup"));
    EXPECT_EQ(Values("vehicle_race_cheat_used"), (ordered_json{{"vehicle_id", 3}, {"cheat_gold_cost", 4}}));
    Frames(1);
    EXPECT_TRUE(TileOf(3)->cashCollectGroup->activeSelf());
}

}  // namespace
