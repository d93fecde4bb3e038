/*
 * Checks the screen that stands before a run and the headstart offer that follows it. StartRun
 * loads the scenes at a chosen tutorial stage with a chosen number of headstarts, and the run
 * waits paused behind the screen. Play closes the screen and starts the countdown, and with a
 * headstart owned it also brings up the offer, which is then pressed or left to run out.
 */
#include "data/Localization.h"
#include "platform/ui/Image.h"
#include "ShippedRunFixture.h"

namespace {

constexpr const char* kButton = "Canvas/InGameHeadstart";

class PreRunScreen : public ShippedRun {
protected:
    // Reads the blink from what the button shows: a faded image or an emptied number counts as
    // hidden. The offer's object stays active while it blinks, so ActiveAt could not tell the two
    // states apart.
    static bool ButtonShownAsVisible() {
        auto* image = At("Canvas/InGameHeadstart/HeadstartButton")->GetComponent<engine::Image>();
        return image->color.a > 0.5f && TextAt("Canvas/InGameHeadstart/HeadstartButton/Value") != "";
    }
};

TEST_F(PreRunScreen, OpensWithTheActiveMissionsAndTheTableTexts) {
    StartRun();
    ASSERT_EQ(Missions().size(), 3u);
    EXPECT_TRUE(run->gamePaused);
    Script(R"(
        expect active Canvas/HeadstartScreen true
        expect active Canvas/HUDGroup false
        expect active Canvas/HeadstartScreen/TutorialGroup false
        expect text Canvas/HeadstartScreen/HeadstartGroup/CurrentHeadstarts/Text Owned:
    )");
    for (int i = 0; i < 3; ++i) {
        const std::string row = "Canvas/HeadstartScreen/MissionsGroup/MissionRow" + std::to_string(i + 1);
        EXPECT_EQ(TextAt(row + "/MissionDescription"), Missions()[static_cast<std::size_t>(i)]->descripttion);
        EXPECT_FALSE(ActiveAt(row + "/SkipButton"));
    }
}

TEST_F(PreRunScreen, PlayWithoutHeadstartsStartsTheCountdownAndNoOffer) {
    StartRun(TutorialStage::PostTutorial, 0);
    Script(R"(
        press Canvas/HeadstartScreen/PlayButton
        expect active Canvas/HeadstartScreen false
        expect active Canvas/HUD true
        expect active Canvas/Pause3 true
        expect active Canvas/InGameHeadstart false
    )");
    EXPECT_FALSE(run->gamePaused);
}

TEST_F(PreRunScreen, HeadstartOfferBlinksInItsLastTwoSecondsAndWithdrawsAfterFive) {
    StartRun(TutorialStage::PostTutorial, 1);
    Script("press Canvas/HeadstartScreen/PlayButton");
    ASSERT_TRUE(ActiveAt(kButton));
    EXPECT_EQ(TextAt("Canvas/InGameHeadstart/HeadstartButton/Value"), "1");
    // The offer stands for 5 s, so blinking may begin at 3 s. The 30 frames watched here run from
    // 2.4 s to about 2.9 s and must show no gap.
    GameSeconds(2.4);
    bool hidden = false;
    for (int i = 0; i < 30; ++i, Frames(1)) hidden = hidden || !ButtonShownAsVisible();
    EXPECT_FALSE(hidden) << "no blinking before the last two seconds";
    GameSeconds(0.3);
    bool shown = false;
    hidden = false;
    // Now at about 3.2 s, within the blinking part; 40 frames have to catch the button both shown
    // and hidden.
    for (int i = 0; i < 40; ++i, Frames(1)) {
        ASSERT_TRUE(ActiveAt(kButton));
        (ButtonShownAsVisible() ? shown : hidden) = true;
    }
    EXPECT_TRUE(shown && hidden) << "blinks in its last two seconds";
    // The centre lane does not count as clear while the offer stands, and is released when the
    // offer is withdrawn.
    EXPECT_FALSE(run->isCenterLaneClear);
    GameSeconds(1.6);
    EXPECT_FALSE(ActiveAt(kButton));
    EXPECT_TRUE(run->isCenterLaneClear);
    // An offer that runs out costs nothing: the one headstart is still owned.
    EXPECT_EQ(InventoryManager::Consumables()->Headstarts(), 1);
    EXPECT_FALSE(run->headstartMode);
}

TEST_F(PreRunScreen, PressingTheOfferSpendsAHeadstart) {
    StartRun(TutorialStage::PostTutorial, 2);
    Script(R"(
        press Canvas/HeadstartScreen/PlayButton
        press Canvas/InGameHeadstart/HeadstartButton
        expect active Canvas/InGameHeadstart false
    )");
    EXPECT_TRUE(run->headstartMode);
    // Two were owned and the press spends one at once, which leaves 2 - 1 = 1.
    EXPECT_EQ(InventoryManager::Consumables()->Headstarts(), 1);
}

TEST_F(PreRunScreen, CaptureStageShowsTheTutorialHint) {
    StartRun(TutorialStage::CaptureCar);
    EXPECT_TRUE(ActiveAt("Canvas/HeadstartScreen/TutorialGroup"));
    EXPECT_EQ(TextAt("Canvas/HeadstartScreen/TutorialGroup/Text"), Localization::GetText("Tutorial_StealThatCar"));
    // Two empty strings would pass the comparison above, so the text must also have content.
    EXPECT_FALSE(TextAt("Canvas/HeadstartScreen/TutorialGroup/Text").empty());
}

}  // namespace
