/*
 * Times the chase texts and the captured car card of the HUD. SetUp plays past the countdown to a
 * time scale of 1, where real and game seconds agree. A test can then slow the scale to tell which
 * of the two a timer follows.
 */
#include "data/Localization.h"
#include "platform/ui/RectTransform.h"
#include "ShippedRunFixture.h"

namespace {

class TimedHudTexts : public ShippedRun {
protected:
    void SetUp() override {
        ShippedRun::SetUp();
        StartRun();
        Script("press Canvas/HeadstartScreen/PlayButton\nseconds 3");
        ASSERT_EQ(engine::Time::TimeScale(), 1.0f);
    }
    static float CardX() {
        return static_cast<engine::RectTransform&>(At("Canvas/CarCapturedUI")->transform()).anchoredPosition().x;
    }
};

TEST_F(TimedHudTexts, ChaseTextsShowForTwoPointTwoSecondsOfRealTime) {
    menus->SetCopChaseStartedText(true);
    EXPECT_EQ(TextAt("Canvas/HUD/CopChaseStarted"), Localization::GetText("HUD_EvadeCopsText"));
    // At a tenth of the speed, 2.3 real seconds are only 0.23 s of game time, so a timer on game
    // time would still show the text at the last check.
    engine::Time::SetTimeScale(0.1f);
    Script(R"(
        expect active Canvas/HUD/CopChaseStarted true
        seconds 2.1
        expect active Canvas/HUD/CopChaseStarted true
        seconds 0.2
        expect active Canvas/HUD/CopChaseStarted false
    )");
    menus->ShowCopsEvadedText();
    EXPECT_EQ(TextAt("Canvas/HUD/CopsEvaded/Text"), Localization::GetText("HUD_CopsEvadedText"));
    Script("seconds 1");
    // This second call comes 1 s into the first. The text is gone at 2.3 s, so the repeat does not
    // extend it.
    menus->ShowCopsEvadedText();
    Script(R"(
        seconds 1.3
        expect active Canvas/HUD/CopsEvaded false
    )");
}

TEST_F(TimedHudTexts, CapturedCarCardSlidesInStaysAndLeaves) {
    menus->ShowCarCapturedUI(0);
    ASSERT_TRUE(ActiveAt("Canvas/CarCapturedUI"));
    EXPECT_FLOAT_EQ(CardX(), 50.0f);
    // 24 frames are 0.4 s, the first part of the 1.9 s reached below.
    Frames(24);
    EXPECT_FLOAT_EQ(CardX(), -40.0f) << "a quarter of the way per frame";
    GameSeconds(1.5);  // 1.9 s after the start
    EXPECT_FLOAT_EQ(CardX(), -40.0f);
    GameSeconds(0.6);
    EXPECT_FLOAT_EQ(CardX(), 50.0f);
    // The card has slid out by 2.5 s, yet its object stays active until about 12 s.
    GameSeconds(9.3);  // 11.8 s after the start
    EXPECT_TRUE(ActiveAt("Canvas/CarCapturedUI"));
    GameSeconds(0.4);
    EXPECT_FALSE(ActiveAt("Canvas/CarCapturedUI"));
}

TEST_F(TimedHudTexts, CapturedCarCardRestartsOrHidesForANegativeId) {
    menus->ShowCarCapturedUI(0);
    Frames(5);
    EXPECT_LT(CardX(), 50.0f);
    menus->ShowCarCapturedUI(1);
    EXPECT_FLOAT_EQ(CardX(), 50.0f);
    menus->ShowCarCapturedUI(-1);
    EXPECT_FALSE(ActiveAt("Canvas/CarCapturedUI"));
    // Time enough for a slide left over from the earlier calls to show the card again, which must
    // not happen.
    GameSeconds(3);
    EXPECT_FALSE(ActiveAt("Canvas/CarCapturedUI"));
}

}  // namespace
