/*
 * Taps collection tiles in the shipped garage and checks which popup opens, whether waiting income
 * is paid and what the tapped tile shows afterwards. A table of cases, one per combination of
 * look, stage and balance, drives a single parameterised test. That test hands the wanted state to
 * OpenGarage, picks the tile that can be reached at that stage, taps it once and runs a frame
 * before it reads the popups. A separate test moves the tutorial stage on after the garage has
 * opened, to pin down which stage a tap goes by.
 */
#include <string>
#include <vector>

#include "GarageFixture.h"

namespace {

// Every case checks this whole list, so a tap that opens a second popup fails too. A popup named
// in a case has to be spelled exactly as here, or the case would only demand that all of these are
// hidden.
constexpr const char* kPopups[] = {"GarageScreen/UpgradePopup",
                                   "GarageScreen/NotEnoughCurrencyPopup",
                                   "GarageScreen/ConfirmationPopup",
                                   "GarageScreen/CarUnlockedPopup",
                                   "TutorialScreenRevamp/UpgradePopupTutorial",
                                   "TutorialScreenRevamp/ConfirmationPopupTutorial"};

struct TapCase {
    const char* what;
    TutorialStage stage;
    CollectionLook look;
    int cash;           // balance when the tile is tapped
    const char* opens;  // the popup the tap opens; "" for none
    bool collects;      // the waiting income is paid and the next race starts
};

std::ostream& operator<<(std::ostream& out, const TapCase& c) { return out << c.what; }

class TileTap : public ShippedGarage, public ::testing::WithParamInterface<TapCase> {
protected:
    // At the tutorial's framing steps only the copy of car 0's tile can be
    // reached; the unlock step frames it only when car 0 can be paid for (the
    // cases leave car parts for the upgrade step).
    static bool Framed(const TapCase& c) {
        // At the unlock step 300 cash selects the tutorial's copy of the tile, while 10 cash
        // leaves the garage's own tile to be tapped.
        return c.stage == TutorialStage::UpgradeCollection ||
               (c.stage == TutorialStage::GarageCollectionUnlock && c.cash >= kCarZeroPrice);
    }
    static constexpr int kCarZeroPrice = 300;
};

TEST_P(TileTap, OpensWhatTheLookAndTheStageAskFor) {
    const TapCase& c = GetParam();
    OpenGarage(c.stage, [&] {
        switch (c.look) {
            case CollectionLook::Locked: break;
            case CollectionLook::Unlocked: Unlock(0); break;
            case CollectionLook::Racing: Populate(0, 2, true); break;
            case CollectionLook::Collect: Populate(0, 2, false); break;
        }
        SetBalance(CurrencyType::Standard, c.cash);
    });
    CollectionItem* tile =
        Framed(c) ? TutorialTile(c.stage == TutorialStage::UpgradeCollection ? "UpgradeCollection" : "CollectionUnlock")
                  : TileOf(0);
    // Read before the tap, because a collect changes the car by starting its next race.
    const int income = Car(0).CalculateIncome();
    Tap(tile);
    Frames(1);
    // The std::string makes this a comparison of text and not of pointers. An empty name equals no
    // entry, so such a case expects every popup to be hidden.
    for (const char* popup : kPopups) EXPECT_EQ(Shown(popup), std::string(c.opens) == popup) << popup;
    EXPECT_EQ(Balance(CurrencyType::Standard), c.collects ? c.cash + income : c.cash);
    EXPECT_EQ(Car(0).HasRaceActive(), c.look == CollectionLook::Racing || c.collects);
    // Compares addresses: the garage has to hold the live car itself, not a copy with equal
    // values.
    EXPECT_EQ(garage->localCarData.get(), &Car(0));
    // The tapped tile shows the collection's look after the tap.
    EXPECT_EQ(tile->collectionlockedCar->sceneObject().activeSelf(), Car(0).status == CarStatus::Locked);
    EXPECT_EQ(tile->cashCollectGroup->activeSelf(), LookOf(Car(0)) == CollectionLook::Collect);
}

using S = TutorialStage;
using L = CollectionLook;
// The balances 299 and 300 sit on either side of car 0's price, so the boundary itself is tested:
// exactly the price is enough.
INSTANTIATE_TEST_SUITE_P(
    ByLookAndStage, TileTap,
    ::testing::Values(
        TapCase{"racing opens the upgrade popup", S::PostTutorial, L::Racing, 0, "GarageScreen/UpgradePopup", false},
        TapCase{"racing at the upgrade step opens the tutorial's popup", S::UpgradeCollection, L::Racing, 0,
                "TutorialScreenRevamp/UpgradePopupTutorial", false},
        TapCase{"racing while missions are taught does nothing", S::CompleteMission, L::Racing, 0, "", false},
        TapCase{"a waiting income is collected", S::PostTutorial, L::Collect, 10, "", true},
        TapCase{"a waiting income is collected at the upgrade step too", S::UpgradeCollection, L::Collect, 10, "",
                true},
        TapCase{"unlocked opens the upgrade popup", S::PostTutorial, L::Unlocked, 0, "GarageScreen/UpgradePopup",
                false},
        TapCase{"unlocked opens it while missions are taught", S::CompleteMission, L::Unlocked, 0,
                "GarageScreen/UpgradePopup", false},
        TapCase{"locked and too dear opens the not-enough popup", S::PostTutorial, L::Locked, 299,
                "GarageScreen/NotEnoughCurrencyPopup", false},
        TapCase{"locked and affordable asks for a confirmation", S::PostTutorial, L::Locked, 300,
                "GarageScreen/ConfirmationPopup", false},
        TapCase{"locked and affordable at the unlock step asks in the tutorial's popup", S::GarageCollectionUnlock,
                L::Locked, 300, "TutorialScreenRevamp/ConfirmationPopupTutorial", false},
        TapCase{"locked and too dear at the unlock step opens the not-enough popup", S::GarageCollectionUnlock,
                L::Locked, 10, "GarageScreen/NotEnoughCurrencyPopup", false}));

TEST_F(ShippedGarage, TheFirstTappedRacingTileFollowsTheStageOfArrivalWhileThePopupsReadTheLiveStage) {
    OpenGarage(TutorialStage::UpgradeCollection, [] { Populate(0, 1, true); });
    // The stage moves on within the visit; taps still follow the stage of arrival.
    Tutorial().SetTutorialStage(TutorialStage::CheatRace);
    Tap(TutorialTile("UpgradeCollection"));
    // Both popups are checked, so opening the garage's own popup as well as the tutorial's would
    // fail.
    EXPECT_TRUE(Shown("TutorialScreenRevamp/UpgradePopupTutorial"));
    EXPECT_FALSE(Shown("GarageScreen/UpgradePopup"));
}

}  // namespace
