// The menu tutorial's garage lessons in the shipped menu scene: the first
// unlock (stages 3 to 5), the first upgrade and the free race cheat (stages
// 8 to 11), the prompts each stage shows, and the mends of the unlock step
// left half done and of car 0's race after the cheat.
#include <string>

#include "GarageFixture.h"
#include "data/Localization.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "support/AnalyticsCapture.h"

namespace {

class MenuTutorial : public ShippedGarage {
protected:
    static bool Prompt(const std::string& child) { return ActiveAt(std::string(kTutorial) + "/" + child); }
    void Do(const std::string& lines) { Script(lines); }

    // From the main menu at stage UpgradeCollection, with car 0's race ended
    // when the capture run moved the stage on: through the collect and the
    // upgrade to the cheat lesson.
    void UpgradeUntilTheCheatLesson() {
        OpenMenu(
            TutorialStage::UpgradeCollection, [] { Populate(0, 1, false); }, MenuType::MainMenuScreen);
        EXPECT_TRUE(Prompt("VisitGarageAfterCapture"));
        Do("press Canvas/MainMenuScreen/GarageButton\nframes 1");
        EXPECT_FALSE(Prompt("VisitGarageAfterCapture"));
        ASSERT_TRUE(Prompt("UpgradeCollection"));
        const int cash = Balance(CurrencyType::Standard);
        Tap(TutorialTile("UpgradeCollection"));  // collects and starts the race
        EXPECT_EQ(Balance(CurrencyType::Standard), cash + 40);
        EXPECT_TRUE(Car(0).HasRaceActive());
        EXPECT_FALSE(Prompt("UpgradePopupTutorial"));
        Tap(TutorialTile("UpgradeCollection"));  // racing: the tutorial's upgrade popup
        ASSERT_TRUE(Prompt("UpgradePopupTutorial"));
        EXPECT_FALSE(Prompt("UpgradePopupTutorial/UpgradeGroup/InstructionsText1"));
        Frames(1);
        EXPECT_TRUE(Prompt("UpgradePopupTutorial/UpgradeGroup/BlackOverlay"));
        EXPECT_TRUE(Prompt("UpgradePopupTutorial/UpgradeGroup/InstructionsText1"));
        EXPECT_FALSE(Prompt("UpgradePopupTutorial/RaceGroup"));

        Do("press Canvas/TutorialScreenRevamp/UpgradePopupTutorial/UpgradeButton");
        EXPECT_EQ(Car(0).currentLevel, 0);
        EXPECT_EQ(Balance(CurrencyType::CarParts), 9 - 5);
        EXPECT_EQ(Stage(), TutorialStage::CheatRace);
        EXPECT_FALSE(Prompt("UpgradePopupTutorial/UpgradeGroup/InstructionsText1"));
        EXPECT_TRUE(Prompt("UpgradePopupTutorial/UpgradeGroup/InstructionsText2"));
        EXPECT_TRUE(Prompt("UpgradePopupTutorial/UpgradeButton/ButtonText/BlackOverlay"));
        GameSeconds(0.9);
        EXPECT_FALSE(Prompt("UpgradePopupTutorial/RaceGroup"));
        GameSeconds(0.2);
        EXPECT_TRUE(Prompt("UpgradePopupTutorial/RaceGroup"));
        EXPECT_FALSE(Prompt("UpgradePopupTutorial/UpgradeGroup/InstructionsText2"));
        EXPECT_FALSE(Prompt("UpgradePopupTutorial/UpgradeButton/ButtonText/BlackOverlay"));
        EXPECT_EQ(TextAt(std::string(kTutorial) + "/UpgradePopupTutorial/RaceGroup/Background/InstructionsText"),
                  Localization::GetText("MenuTutorial_CheatRace_CheatText"));
    }
};

TEST_F(MenuTutorial, TheFirstUnlockRunsFromTheMainMenusPromptThroughTheTutorialsPopupsToTheCaptureLesson) {
    OpenMenu(
        TutorialStage::VisitGarage, [] { SetBalance(CurrencyType::Standard, 350); }, MenuType::MainMenuScreen);
    EXPECT_TRUE(Prompt("VisitGarage"));
    EXPECT_EQ(TextAt(std::string(kTutorial) + "/VisitGarage/RepairHeading"),
              Localization::GetText("MenuTutorial_VisitGarage_RevealText"));
    Do("press Canvas/MainMenuScreen/GarageButton");
    EXPECT_EQ(Stage(), TutorialStage::GarageCollectionUnlock);
    EXPECT_FALSE(Prompt("VisitGarage"));
    EXPECT_FALSE(Prompt("CollectionUnlock"));  // the copy comes at the end of the frame
    Frames(1);
    ASSERT_TRUE(Prompt("CollectionUnlock"));
    CollectionItem* copy = TutorialTile("CollectionUnlock");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->carData.get(), &Car(0));
    EXPECT_EQ(copy->transform().position(), TileOf(0)->transform().position());  // over the garage's tile
    // ... as the screen lays them out: the copy covers the tile, not where the tile stood before the grid placed it.
    engine::UiSystem::UpdateLayout();
    const engine::Rect tileOnScreen =
        engine::UiSystem::ScreenRect(dynamic_cast<engine::RectTransform&>(TileOf(0)->transform()));
    const engine::Rect copyOnScreen =
        engine::UiSystem::ScreenRect(dynamic_cast<engine::RectTransform&>(copy->transform()));
    EXPECT_NEAR(copyOnScreen.x, tileOnScreen.x, 0.5f);
    EXPECT_NEAR(copyOnScreen.y, tileOnScreen.y, 0.5f);
    EXPECT_NEAR(copyOnScreen.width, tileOnScreen.width, 0.5f);
    EXPECT_NEAR(copyOnScreen.height, tileOnScreen.height, 0.5f);
    // The garage's own tiles lie under the tutorial's cover.
    std::string why;
    EXPECT_FALSE(engine::CanPress(*TileOf(1)->GetComponent<engine::Button>(), &why));

    Tap(copy);
    ASSERT_TRUE(Prompt("ConfirmationPopupTutorial"));
    EXPECT_FALSE(Shown("GarageScreen/ConfirmationPopup"));
    EXPECT_EQ(TextAt(std::string(kTutorial) + "/ConfirmationPopupTutorial/Container/CostText"), "300<sprite=0>");
    Do("press Canvas/TutorialScreenRevamp/ConfirmationPopupTutorial/Container/YesButton");
    EXPECT_FALSE(Prompt("ConfirmationPopupTutorial"));
    EXPECT_TRUE(Prompt("CarUnlockedPopupTutorial"));
    EXPECT_FALSE(Shown("GarageScreen/CarUnlockedPopup"));
    EXPECT_EQ(Balance(CurrencyType::Standard), 50);
    EXPECT_EQ(Car(0).status, CarStatus::Unlocked);
    EXPECT_EQ(Stage(), TutorialStage::GarageCollectionUnlock);
    // The garage's own tile under the copy shows the car unlocked.
    EXPECT_FALSE(TileOf(0)->collectionlockedCar->sceneObject().activeSelf());
    EXPECT_FALSE(TileOf(0)->unlockCost->sceneObject().activeSelf());
    EXPECT_TRUE(TileOf(0)->incomeEarned->sceneObject().activeSelf());

    Do("press Canvas/TutorialScreenRevamp/CarUnlockedPopupTutorial/Container/BackButton");
    EXPECT_EQ(Stage(), TutorialStage::CaptureCar);
    EXPECT_FALSE(Prompt("CarUnlockedPopupTutorial"));
    EXPECT_FALSE(Prompt("CollectionUnlock"));
    EXPECT_TRUE(Prompt("CaptureStationWagonInGame"));
    EXPECT_TRUE(Shown("GarageScreen"));  // no switch of screens

    // Re-entering the garage in the same scene requests no second copy.
    Do("press Canvas/TutorialScreenRevamp/CaptureStationWagonInGame/HomeButton");
    EXPECT_TRUE(Shown("MainMenuScreen"));
    EXPECT_TRUE(Prompt("TapToPlayCaptureVehicle"));
    EXPECT_TRUE(Prompt("CaptureStationWagonInGame"));  // until Play
    Do("press Canvas/MainMenuScreen/GarageButton\nframes 2");
    EXPECT_EQ(At(std::string(kTutorial) + "/CollectionUnlock")->transform().childCount(), 2);  // heading and one copy
}

TEST_F(MenuTutorial, AnUnlockPaidButNeverConfirmedEndsTheUnlockStepOnTheNextVisit) {
    // Yes paid and unlocked car 0; the player left before the unlocked popup's OK.
    OpenMenu(
        TutorialStage::GarageCollectionUnlock, [] { Unlock(0); }, MenuType::MainMenuScreen);
    EXPECT_TRUE(Prompt("VisitGarage"));
    Do("press Canvas/MainMenuScreen/GarageButton");
    Frames(1);
    EXPECT_EQ(Stage(), TutorialStage::CaptureCar);
    EXPECT_FALSE(Prompt("VisitGarage"));
    EXPECT_TRUE(Prompt("CaptureStationWagonInGame"));
    EXPECT_FALSE(Prompt("CollectionUnlock"));
    EXPECT_FALSE(garage->tutorialItemInstatiated);
}

TEST_F(MenuTutorial, TheUpgradeAndTheFreeCheatLeadToTheEndOfTheTutorialAndTheMainMenusBadges) {
    UpgradeUntilTheCheatLesson();
    SetBalance(CurrencyType::Premium, 0);
    AnalyticsCapture::Clear();
    Do("press Canvas/TutorialScreenRevamp/UpgradePopupTutorial/RaceGroup/CheatButton");
    ASSERT_TRUE(Prompt("RaceCheatRacePopupTutorial"));
    Do("press Canvas/TutorialScreenRevamp/RaceCheatRacePopupTutorial/Container/ShopButton");
    EXPECT_FALSE(Car(0).HasRaceActive());
    EXPECT_EQ(Balance(CurrencyType::Premium), 0);
    EXPECT_TRUE(AnalyticsCapture::EngineLines("vehicle_race_cheat_used").empty());
    EXPECT_FALSE(Prompt("RaceCheatRacePopupTutorial"));
    EXPECT_FALSE(Prompt("UpgradePopupTutorial"));
    EXPECT_FALSE(Prompt("UpgradeCollection"));
    EXPECT_TRUE(Prompt("TutorialCompleted"));

    Do("press Canvas/GarageScreen/HomeButton");
    EXPECT_EQ(Stage(), TutorialStage::TutorialComplete);
    EXPECT_FALSE(ActiveAt(kTutorial));
    EXPECT_TRUE(Shown("GarageScreen"));
    Do("press Canvas/GarageScreen/HomeButton");
    EXPECT_TRUE(Shown("MainMenuScreen"));
    EXPECT_EQ(Stage(), TutorialStage::PostTutorial);
    EXPECT_FALSE(Shown("MainMenuScreen/GarageButton/GarageCollectionIndicator"));  // no badges on this opening
    Do("press Canvas/MainMenuScreen/GarageButton\npress Canvas/GarageScreen/HomeButton");
    EXPECT_TRUE(Shown("MainMenuScreen/GarageButton/GarageCollectionIndicator"));  // car 0's income waits
}

TEST_F(MenuTutorial, WhileTheCheatIsTaughtCarZerosRaceRestartsButNotAfterTheCheatKeptItsIncome) {
    UpgradeUntilTheCheatLesson();
    // Car 0's race runs out while the cheat is taught: the open popup starts it again.
    AdvanceClock(301);
    Frames(2);
    EXPECT_TRUE(Car(0).HasRaceActive());
    EXPECT_EQ(Saved()->sportsCarsInventory->GetCarForID(0)->raceStartTime, now);

    Do("press Canvas/TutorialScreenRevamp/UpgradePopupTutorial/RaceGroup/CheatButton\n"
       "press Canvas/TutorialScreenRevamp/RaceCheatRacePopupTutorial/Container/ShopButton");
    ASSERT_FALSE(Car(0).HasRaceActive());
    // Still at CheatRace, another collection's upgrade popup is open: car 0's income stays waiting.
    Unlock(1);
    Tap(TileOf(1));
    ASSERT_TRUE(Shown("GarageScreen/UpgradePopup"));
    Frames(30);
    EXPECT_EQ(Stage(), TutorialStage::CheatRace);
    EXPECT_FALSE(Car(0).HasRaceActive());
    EXPECT_TRUE(TileOf(0)->cashCollectGroup->activeSelf());
}

TEST_F(MenuTutorial, AtTheUpgradeStepTooFewCarPartsBuyNothingAndOpenNoPopup) {
    OpenGarage(TutorialStage::UpgradeCollection, [] { Populate(0, 1, true); });
    Frames(1);
    Tap(TutorialTile("UpgradeCollection"));
    // The lesson began with the parts to pay; they are gone by the press.
    SetBalance(CurrencyType::CarParts, 4);
    Do("press Canvas/TutorialScreenRevamp/UpgradePopupTutorial/UpgradeButton");
    EXPECT_EQ(Car(0).currentLevel, -1);
    EXPECT_EQ(Stage(), TutorialStage::UpgradeCollection);
    EXPECT_FALSE(Shown("GarageScreen/NotEnoughCurrencyPopup"));
}

// A lesson the player cannot pay for would trap them: its cover hides Home
// and its popups close only by paying. The garage then works as outside the
// tutorial, and the lesson starts on the first visit where it can be paid.
struct UnpaidLessonCase {
    const char* what;
    TutorialStage stage;
    CurrencyType currency;
    int price;           // of the lesson; the player has one less at first
    const char* holder;  // the lesson's framed tile
    const char* prompt;  // the main menu's prompt to visit the garage
    const char* opens;   // the garage's own popup that a tap on car 0's tile opens
    const char* closes;  // its button back to the garage
};

std::ostream& operator<<(std::ostream& out, const UnpaidLessonCase& c) { return out << c.what; }

class UnpaidLesson : public MenuTutorial, public ::testing::WithParamInterface<UnpaidLessonCase> {};

TEST_P(UnpaidLesson, LeavesTheGarageOpenToThePlayerAndWaitsForAVisitWhereItCanBePaid) {
    const UnpaidLessonCase& c = GetParam();
    OpenMenu(
        c.stage,
        [&] {
            if (c.stage == TutorialStage::UpgradeCollection) {
                Populate(0, 1, true);
                Car(0).currentLevel = 0;  // Cash Money bought at stage 5, so the lesson sells Velmoor
            }
            SetBalance(c.currency, c.price - 1);
        },
        MenuType::MainMenuScreen);
    ASSERT_TRUE(Prompt(c.prompt));
    Do("press Canvas/MainMenuScreen/GarageButton\nframes 2");
    EXPECT_FALSE(Prompt(c.prompt));
    EXPECT_FALSE(Prompt(c.holder));
    EXPECT_EQ(TutorialTile(c.holder), nullptr);
    Tap(TileOf(0));
    EXPECT_TRUE(Shown(c.opens));
    Do(std::string("press Canvas/") + c.opens + "/" + c.closes + "\npress Canvas/GarageScreen/HomeButton");
    EXPECT_TRUE(Shown("MainMenuScreen"));
    EXPECT_EQ(Stage(), c.stage);
    EXPECT_TRUE(Prompt(c.prompt));

    SetBalance(c.currency, c.price);
    Do("press Canvas/MainMenuScreen/GarageButton\nframes 2");
    EXPECT_TRUE(Prompt(c.holder));
    EXPECT_NE(TutorialTile(c.holder), nullptr);
    std::string why;
    EXPECT_FALSE(engine::CanPress(*At("Canvas/GarageScreen/HomeButton")->GetComponent<engine::Button>(), &why));
}

INSTANTIATE_TEST_SUITE_P(
    ByLesson, UnpaidLesson,
    ::testing::Values(UnpaidLessonCase{"car 0's next upgrade", TutorialStage::UpgradeCollection, CurrencyType::CarParts,
                                       15, "UpgradeCollection", "VisitGarageAfterCapture", "GarageScreen/UpgradePopup",
                                       "BackButton"},
                      UnpaidLessonCase{"car 0's unlock", TutorialStage::GarageCollectionUnlock, CurrencyType::Standard,
                                       300, "CollectionUnlock", "VisitGarage", "GarageScreen/NotEnoughCurrencyPopup",
                                       "Container/BackButton"}));

TEST_F(MenuTutorial, AVisitWithoutTheUpgradeLessonBuysUpgradesAsOutsideTheTutorialAndKeepsTheStage) {
    OpenGarage(TutorialStage::UpgradeCollection, [] {
        Populate(0, 1, true);
        Car(0).currentLevel = 0;  // next: 15 car parts
        Unlock(1);                // first level: 10 car parts
        SetBalance(CurrencyType::CarParts, 12);
    });
    Frames(1);
    Tap(TileOf(0));
    Do("press Canvas/GarageScreen/UpgradePopup/UpgradeButton");
    EXPECT_TRUE(Shown("GarageScreen/NotEnoughCurrencyPopup"));
    EXPECT_EQ(TextAt(std::string(kGarage) + "/NotEnoughCurrencyPopup/Container/HeadingText"),
              Localization::GetText("Garage_NotEnoughCurrency_CarParts_Heading"));
    Do("press Canvas/GarageScreen/NotEnoughCurrencyPopup/Container/BackButton\n"
       "press Canvas/GarageScreen/UpgradePopup/BackButton");

    AnalyticsCapture::Clear();
    Tap(TileOf(1));
    Do("press Canvas/GarageScreen/UpgradePopup/UpgradeButton");
    EXPECT_EQ(Car(1).currentLevel, 0);
    EXPECT_EQ(Balance(CurrencyType::CarParts), 2);
    EXPECT_EQ(AnalyticsCapture::EngineLines("vehicle_upgraded").size(), 1u);
    EXPECT_EQ(Stage(), TutorialStage::UpgradeCollection);
    EXPECT_FALSE(Car(1).HasRaceActive());
    EXPECT_FALSE(Prompt("UpgradePopupTutorial/UpgradeGroup/InstructionsText2"));
}

TEST_F(MenuTutorial, WithEveryUpgradeOfCarZeroBoughtTheUpgradeLessonEndsTheTutorial) {
    OpenMenu(
        TutorialStage::UpgradeCollection,
        [] {
            Populate(0, 1, true);
            Car(0).currentLevel = 4;
        },
        MenuType::MainMenuScreen);
    Do("press Canvas/MainMenuScreen/GarageButton\nframes 2");
    EXPECT_EQ(Stage(), TutorialStage::TutorialComplete);
    EXPECT_FALSE(ActiveAt(kTutorial));
    Tap(TileOf(0));
    EXPECT_TRUE(Shown("GarageScreen/UpgradePopup"));
    Do("press Canvas/GarageScreen/UpgradePopup/BackButton\npress Canvas/GarageScreen/HomeButton");
    EXPECT_TRUE(Shown("MainMenuScreen"));
    EXPECT_EQ(Stage(), TutorialStage::PostTutorial);
}

}  // namespace
