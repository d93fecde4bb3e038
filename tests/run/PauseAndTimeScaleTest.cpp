/*
 * Checks how a started run eases its time scale, when it accepts a pause, and what depends on its
 * distance and clock: cash values and the capture lesson's closing hint. The fixture starts an
 * unpaused run past the tutorial, and the tests set the run's state directly, let frames pass and
 * read the result. Pausing depends on the time since set-up, so tests that need a pause to be
 * possible first wait longer than 1.5 s.
 */
#include "RunSceneFixture.h"

namespace {

class PauseAndTimeScale : public RunSceneFixture {
protected:
    void SetUp() override {
        RunSceneFixture::SetUp();
        StartUnpausedRun(TutorialStage::PostTutorial);
    }
    // Real-time frames: at a scale of 1 game and real time agree.
    static void RealSeconds(float seconds) { engine::Engine::Get().RunSeconds(seconds, kFrame); }
};

TEST_F(PauseAndTimeScale, ResumeEaseReachesExactlyOneAtTheSlowRate) {
    run->LerpTimeScaleToOne(0.02f);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.02f);
    EXPECT_TRUE(run->specialLerpForTimeScale);
    // The two waits bracket the arrival: still below 1 after 2.7 s, exactly 1 after 3 s, with the
    // flag for the slow rate cleared.
    RealSeconds(2.7f);
    EXPECT_LT(engine::Time::TimeScale(), 1.0f);
    RealSeconds(0.3f);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(run->specialLerpForTimeScale);
}

TEST_F(PauseAndTimeScale, AnEaseStoppedEarlyLeavesTheSlowRateForTheNextOne) {
    run->LerpTimeScaleToOne(0.02f);
    RealSeconds(0.5f);
    // Pausing cuts the ease short and puts the scale at 1, but the slow-rate flag stays set
    // because the ease did not arrive.
    run->PauseButton();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(run->specialLerpForTimeScale);
    // Cleared by hand instead of resuming, so no resume ease starts and the flag is handed to the
    // next ease unchanged.
    run->gamePaused = false;
    run->StartSequence(run->ChangeTimeScale(0.55f), "ChangeTimeScale");
    RealSeconds(0.5f);
    EXPECT_GT(engine::Time::TimeScale(), 0.55f) << "the fast rate would have arrived after 0.25 s";
    RealSeconds(2.5f);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.55f);
    EXPECT_FALSE(run->specialLerpForTimeScale);
}

struct InterruptionCase {
    const char* what;
    float afterSetUp;  // seconds of game time since set-up
    bool celebration;
    bool ended;  // the run ended as the tutorial's and the capture lesson's last steps end it
    bool paused;
};

class Interruption : public PauseAndTimeScale, public ::testing::WithParamInterface<InterruptionCase> {};

TEST_P(Interruption, PausesOnlyFromOneAndAHalfSecondsAndNotDuringTheCelebrationNorOnceTheRunEnded) {
    const InterruptionCase& c = GetParam();
    RealSeconds(c.afterSetUp);
    run->carCelebrations = c.celebration;
    if (c.ended) run->Death(false);
    // Sends focus and pause as lost, then as regained; a pause taken on the way must still stand
    // when the application is back.
    for (bool value : {false, true}) {
        engine::Engine::Get().SendApplicationFocus(value);
        engine::Engine::Get().SendApplicationPause(value);
    }
    EXPECT_EQ(run->gamePaused, c.paused) << c.what;
    EXPECT_EQ(Active("PauseScreen"), c.paused) << c.what;
}

// The second row is the one that pauses. Each other row differs from it in one condition, the
// time, the celebration or the ended run, so that condition alone explains the refusal.
INSTANTIATE_TEST_SUITE_P(Cases, Interruption,
                         ::testing::Values(InterruptionCase{"too early", 1.3f, false, false, false},
                                           InterruptionCase{"after the wait", 1.6f, false, false, true},
                                           InterruptionCase{"during the celebration", 1.6f, true, false, false},
                                           InterruptionCase{"after the run ended", 1.6f, false, true, false}));

TEST_F(PauseAndTimeScale, TheHudPauseButtonDoesNothingOnceTheRunEnded) {
    // Waits past the 1.5 s limit, so the refusal below can come from the ended run and not from
    // pausing too early.
    RealSeconds(1.6f);
    run->Death(false);  // as the capture lesson's end, with the HUD still up for 0.5 s
    run->PauseButton();
    EXPECT_FALSE(run->gamePaused);
    EXPECT_FALSE(Active("PauseScreen"));
}

TEST_F(PauseAndTimeScale, TutorialRunCashValuesStayThoseOfTheStart) {
    const CashDropValues& cash = GameItemsCatalogue::CashValues();
    run->tutorialMode = true;
    MoveTo(9000);
    // The values follow the distance as frames run, so a frame is needed after the move, and
    // another after tutorial mode is switched off.
    Frames(1);
    EXPECT_EQ(run->GetCurrentSingleCashValue(), cash.GetCashValueForDistance(0));
    EXPECT_EQ(run->GetCashPileCollectedValue(), cash.GetCashPileValueForDistance(0));
    EXPECT_EQ(run->GetCashBagCollectedValue(), cash.GetCashBagValueForDistance(0));
    run->tutorialMode = false;
    Frames(1);
    EXPECT_EQ(run->GetCurrentSingleCashValue(), cash.GetCashValueForDistance(9000));
    EXPECT_EQ(run->GetCashBagCollectedValue(), cash.GetCashBagValueForDistance(9000));
}

TEST_F(PauseAndTimeScale, CaptureLessonEndHintShowsInTheLastTenthOfASecond) {
    run->isCarCaptureTutorial = true;
    run->copChaseState = CopChaseState::NormalChase;
    run->SetPatternMode(PatternMode::CaptureChase);
    // 16.8 s is just before the hint and 16.95 s just after it; the capture is still not complete
    // at that point.
    engine::Engine::Get().RunSeconds(16.8f, kFrame);
    EXPECT_FALSE(Active("HUD/CarCaptureTutorialEndGroup/Text"));
    engine::Engine::Get().RunSeconds(0.15f, kFrame);
    EXPECT_TRUE(Active("HUD/CarCaptureTutorialEndGroup/Text"));
    EXPECT_FALSE(run->carCaptureComplete);
    EXPECT_FALSE(Active("HUD/CarCaptureTutorialGroup/Text")) << "no capturable car is within reach";
}

}  // namespace
