// While the garage is shown its races are kept up to date every frame, but
// the save file is written only when a race has started, ended or changed
// its double flag, and at once after the operations that must be on disk.
// After each of them the file holds exactly what a save of the whole state
// in that frame would have written.
#include <filesystem>
#include <vector>

#include "GarageFixture.h"
#include "data/save/GameStateWriter.h"
#include "platform/PersistentData.h"

namespace {

class GarageSaves : public ShippedGarage {
protected:
    static void RemoveSaveFile() {
        std::error_code ec;
        std::filesystem::remove(GameStateManager::SaveFilePath(), ec);
    }
    static bool SaveFileExists() { return std::filesystem::exists(GameStateManager::SaveFilePath()); }
    // The file is what saving the whole current state now would write.
    static ::testing::AssertionResult FileHoldsTheLiveState() {
        const auto bytes = engine::PersistentData::ReadAll(GameStateManager::SaveFilePath());
        if (!bytes) return ::testing::AssertionFailure() << "no save file";
        if (*bytes != GameStateWriter::Write(GameStateManager::CurrentState()))
            return ::testing::AssertionFailure() << "the save file differs from the live state";
        return ::testing::AssertionSuccess();
    }
    // No frame of `frames` writes the file.
    static ::testing::AssertionResult FramesWriteNothing(int frames) {
        RemoveSaveFile();
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            if (SaveFileExists()) return ::testing::AssertionFailure() << "frame " << i << " wrote the save file";
        }
        return ::testing::AssertionSuccess();
    }
};

TEST_F(GarageSaves, ShownFramesWithoutRaceChangesWriteNothingAndARaceEndingOnTheClockIsSavedOnce) {
    OpenGarage(TutorialStage::PostTutorial, [] {
        Populate(0, 2, true);
        Populate(1, 1, false);
        Unlock(2);
    });
    EXPECT_TRUE(FramesWriteNothing(120));
    EXPECT_TRUE(Car(0).HasRaceActive());

    AdvanceClock(300);  // car 0's race has run its five minutes
    RemoveSaveFile();
    Frames(1);
    EXPECT_FALSE(Car(0).HasRaceActive());
    EXPECT_TRUE(FileHoldsTheLiveState());
    EXPECT_FALSE(Saved()->sportsCarsInventory->GetCarForID(0)->raceMode);
    EXPECT_TRUE(FramesWriteNothing(30));

    // A race started in memory elsewhere (no save of its own) reaches the file with the next frame.
    Car(2).status = CarStatus::Populated;
    Car(2).collectionCount = 1;
    Car(2).StartRace();
    Frames(1);
    EXPECT_TRUE(FileHoldsTheLiveState());
    EXPECT_TRUE(Saved()->sportsCarsInventory->GetCarForID(2)->raceMode);
}

TEST_F(GarageSaves, TheCollectsNextRaceAndTheGoldCheatAreOnDiskAtOnce) {
    OpenGarage(TutorialStage::PostTutorial, [] {
        Populate(0, 2, false);
        Populate(1, 1, true);
        SetBalance(CurrencyType::Premium, 10);
    });
    RemoveSaveFile();
    AdvanceClock(7);
    Tap(TileOf(0));
    EXPECT_TRUE(FileHoldsTheLiveState());
    EXPECT_EQ(Saved()->sportsCarsInventory->GetCarForID(0)->raceStartTime, now);
    EXPECT_TRUE(FramesWriteNothing(5));

    Tap(TileOf(1));
    Frames(1);
    RemoveSaveFile();
    Script(
        "press Canvas/GarageScreen/UpgradePopup/RaceGroup/CheatButton\n"
        "press Canvas/GarageScreen/UpgradePopup/CheatConfirmationPopup/Container/ConfirmButton");
    EXPECT_FALSE(Car(1).HasRaceActive());
    EXPECT_TRUE(FileHoldsTheLiveState());
    EXPECT_FALSE(Saved()->sportsCarsInventory->GetCarForID(1)->raceMode);
    EXPECT_TRUE(FramesWriteNothing(5));
}

TEST_F(GarageSaves, TheTutorialsRaceStartAndItsFreeCheatAreOnDiskAtOnce) {
    OpenGarage(TutorialStage::UpgradeCollection, [] { Populate(0, 1, true); });
    Frames(1);
    Tap(TutorialTile("UpgradeCollection"));
    Frames(2);
    ASSERT_TRUE(Shown("TutorialScreenRevamp/UpgradePopupTutorial"));
    // The race ends while the tutorial's popup is open; the upgrade starts it again.
    Car(0).HandleRaceDurationComplete();
    Frames(1);
    RemoveSaveFile();
    AdvanceClock(3);
    Script("press Canvas/TutorialScreenRevamp/UpgradePopupTutorial/UpgradeButton");
    EXPECT_TRUE(Car(0).HasRaceActive());
    EXPECT_EQ(Stage(), TutorialStage::CheatRace);
    EXPECT_TRUE(FileHoldsTheLiveState());
    EXPECT_EQ(Saved()->sportsCarsInventory->GetCarForID(0)->raceStartTime, now);

    GameSeconds(1.1);
    RemoveSaveFile();
    Script(
        "press Canvas/TutorialScreenRevamp/UpgradePopupTutorial/RaceGroup/CheatButton\n"
        "press Canvas/TutorialScreenRevamp/RaceCheatRacePopupTutorial/Container/ShopButton");
    EXPECT_FALSE(Car(0).HasRaceActive());
    EXPECT_TRUE(FileHoldsTheLiveState());
    EXPECT_FALSE(Saved()->sportsCarsInventory->GetCarForID(0)->raceMode);
    EXPECT_TRUE(FramesWriteNothing(5));
}

}  // namespace
