// A first-ever player's way from the tutorial run's death screen into the
// garage, through the menu tutorial's unlock of car 0, and on to the main
// menu, driven as the player would press through it.
#include <string>

#include "GarageFixture.h"
#include "data/Localization.h"

namespace {

class FirstGarageVisit : public ShippedGarage {};

TEST_F(FirstGarageVisit, FromTheDeathScreensGarageButtonThroughTheFirstUnlockToTheMainMenu) {
    StartRun(TutorialStage::CollectCash);
    ASSERT_TRUE(GameplayManager::inGameTutorial);
    // The tutorial run collected enough for car 0 with what the wallet held.
    SetBalance(CurrencyType::Standard, 250);
    // The 60 picked up in the run come on top of the 250 in the wallet once the run is settled,
    // giving the 310 checked below, which covers the 300 that car 0 costs.
    run->numCashCollected = 60;
    run->InGameTutorialFinished();
    // The death screen and its garage button come up on game time, so 0.6 s pass before the screen
    // is looked for and another 0.2 s before the button is.
    GameSeconds(0.6);
    Script(R"(
        expect active Canvas/DeathScreen true
        seconds 0.2
        expect active Canvas/DeathScreen/TutorialGroup/GarageButton true
    )");
    EXPECT_EQ(Balance(CurrencyType::Standard), 310);
    EXPECT_EQ(Stage(), TutorialStage::VisitGarage);

    Script(R"(
        press Canvas/DeathScreen/TutorialGroup/GarageButton
        frames 3
        expect active Canvas/GarageScreen true
        expect active Canvas/MainMenuScreen false
        expect active Canvas/TutorialScreenRevamp/VisitGarage false
        expect active Canvas/TutorialScreenRevamp/CollectionUnlock true
    )");
    // The run's manager is gone once the menu is up, so nothing from here on may go through run.
    EXPECT_EQ(GameplayManager::instance.Get(), nullptr);
    EXPECT_EQ(Stage(), TutorialStage::GarageCollectionUnlock);
    EXPECT_EQ(TextAt("Canvas/TutorialScreenRevamp/CollectionUnlock/RepairHeading"),
              Localization::GetText("MenuTutorial_CollectionUnlock_CollectionUnlockHeading"));
    garage = GarageMenuScript::InScene();
    // The tutorial shows its own copy of the first tile, so the tap goes there and the tutorial's
    // popups answer it; the garage's own CarUnlockedPopup has to stay closed.
    Tap(TutorialTile("CollectionUnlock"));
    Script(R"(
        expect active Canvas/TutorialScreenRevamp/ConfirmationPopupTutorial true
        expect text Canvas/TutorialScreenRevamp/ConfirmationPopupTutorial/Container/CarName "Breadbox Wagon"
        press Canvas/TutorialScreenRevamp/ConfirmationPopupTutorial/Container/YesButton
        expect active Canvas/TutorialScreenRevamp/CarUnlockedPopupTutorial true
        expect active Canvas/GarageScreen/CarUnlockedPopup false
        press Canvas/TutorialScreenRevamp/CarUnlockedPopupTutorial/Container/BackButton
        expect active Canvas/TutorialScreenRevamp/CollectionUnlock false
        expect active Canvas/TutorialScreenRevamp/CaptureStationWagonInGame true
    )");
    // 310 less the price of 300 leaves 10. The unlock is checked in the live inventory and in the
    // save file, and the stage in the manager and in the preferences, because a later launch
    // starts from the stored copies.
    EXPECT_EQ(Balance(CurrencyType::Standard), 10);
    EXPECT_EQ(Car(0).status, CarStatus::Unlocked);
    EXPECT_EQ(Saved()->sportsCarsInventory->GetCarForID(0)->status, CarStatus::Unlocked);
    EXPECT_EQ(Stage(), TutorialStage::CaptureCar);
    EXPECT_EQ(engine::PreferenceStore::GetInt(TutorialManager::kStagePreference),
              static_cast<int>(TutorialStage::CaptureCar));
    // The headings are recounted per frame, so the unlock reaches the count one frame later.
    Frames(1);
    EXPECT_EQ(TextAt("Canvas/GarageScreen/Scroll View/Viewport/Content/RarityHeading(Clone)/RarityText"),
              Localization::GetText("Garage_Rarity_Common") + " (1/5)");

    // Home swaps the garage for the main menu while the capture step's overlay stays up; the
    // overlay goes away with the tap that brings up the loading screen.
    Script(R"(
        press Canvas/TutorialScreenRevamp/CaptureStationWagonInGame/HomeButton
        frames 1
        expect active Canvas/MainMenuScreen true
        expect active Canvas/GarageScreen false
        expect active Canvas/TutorialScreenRevamp/TapToPlayCaptureVehicle true
        expect active Canvas/TutorialScreenRevamp/CaptureStationWagonInGame true
        press Canvas/MainMenuScreen/TapToTextContainer
        expect active Canvas/TutorialScreenRevamp/CaptureStationWagonInGame false
        expect active Canvas/LoadingScreen true
    )");
    EXPECT_EQ(TextAt("Canvas/TutorialScreenRevamp/TapToPlayCaptureVehicle/TaptoPlayPopup/CongratsHeading"),
              Localization::GetText("MenuTutorial_TapToPlayCaptureCar_Heading"));
}

}  // namespace
