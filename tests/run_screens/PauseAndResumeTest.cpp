/*
 * Follows the time scale and the countdown digits from Play until the game runs at full speed, and
 * checks what pauses and resumes a run. SetUp stops at the pre-run screen, so each test presses
 * Play itself to begin the countdown. Waits are given in real seconds, because game time falls
 * behind real time until the scale has reached 1.
 */
#include "ShippedRunFixture.h"

namespace {

class PauseAndResume : public ShippedRun {
protected:
    void SetUp() override {
        ShippedRun::SetUp();
        StartRun();
    }
    static float Scale() { return engine::Time::TimeScale(); }
};

TEST_F(PauseAndResume, CountdownRunsOnRealTimeWhileTheScaleEasesUpFromTwoHundredths) {
    Script("press Canvas/HeadstartScreen/PlayButton");
    EXPECT_FLOAT_EQ(Scale(), 0.02f);
    EXPECT_TRUE(run->GetAfterResumeCountdown());
    // The seconds of a step are added to those before it, and the label gives the total: 0.7 + 0.7
    // + 0.7 + 0.2 = 2.3 s. The digits change at 0.75, 1.5 and 2.25 s, so each sample lies shortly
    // before or after a change.
    struct Step {
        const char* at;
        float seconds;
        bool three, two, one;
    };
    // Each digit stays 0.75 s of real time although game time crawls.
    const Step steps[] = {{"0.7 s", 0.7f, true, false, false},
                          {"1.4 s", 0.7f, false, true, false},
                          {"2.1 s", 0.7f, false, false, true},
                          {"2.3 s", 0.2f, false, false, false}};
    float previous = Scale();
    for (const Step& s : steps) {
        engine::Engine::Get().RunSeconds(s.seconds, kFrame);
        EXPECT_EQ(ActiveAt("Canvas/Pause3"), s.three) << s.at;
        EXPECT_EQ(ActiveAt("Canvas/Pause2"), s.two) << s.at;
        EXPECT_EQ(ActiveAt("Canvas/Pause1"), s.one) << s.at;
        // Rising at each sample while staying below 1 shows a gradual ease; a jump to full speed
        // would fail here.
        EXPECT_GT(Scale(), previous) << s.at;
        EXPECT_LT(Scale(), 1.0f) << s.at;
        previous = Scale();
    }
    // The countdown ends with its last digit while the scale is still easing; full speed comes
    // between 2.75 s and 2.9 s.
    EXPECT_FALSE(run->GetAfterResumeCountdown());
    engine::Engine::Get().RunSeconds(0.45f, kFrame);  // 2.75 s
    EXPECT_LT(Scale(), 1.0f);
    engine::Engine::Get().RunSeconds(0.15f, kFrame);  // 2.9 s
    // Compared exactly, because the ease has to end on 1 itself and not merely near it.
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(run->specialLerpForTimeScale);
}

TEST_F(PauseAndResume, JumpEaseRunsAtTheFastRate) {
    Script(R"(
        press Canvas/HeadstartScreen/PlayButton
        seconds 3
    )");
    // Starts from full speed, as the countdown is over after 3 s. The ease down to 0.55 is still
    // under way at 0.2 s and done by 0.3 s.
    run->StartSequence(run->ChangeTimeScale(0.55f), "ChangeTimeScale");
    engine::Engine::Get().RunSeconds(0.2f, kFrame);
    EXPECT_GT(Scale(), 0.55f);
    engine::Engine::Get().RunSeconds(0.1f, kFrame);
    EXPECT_FLOAT_EQ(Scale(), 0.55f);
}

TEST_F(PauseAndResume, BackKeyAndButtonsPauseAndResumeThroughTheCountdown) {
    // Walks both ways into the pause, the back key and the HUD button, and both ways out, the
    // Resume button and the back key. The 3 seconds after Resume let the countdown finish before
    // the next pause.
    Script(R"(
        press Canvas/HeadstartScreen/PlayButton
        seconds 3
        back
        expect active Canvas/PauseScreen true
        expect active Canvas/HUD false
        expect active Canvas/HUDGroup true
        expect active Canvas/PauseScreen/MissionsGroup/MissionRow1 true
        expect active Canvas/PauseScreen/MissionsGroup/MissionRow1/ClaimButton false
        press Canvas/PauseScreen/ResumeButton
        expect active Canvas/PauseScreen false
        expect active Canvas/Pause3 true
        seconds 3
        press Canvas/HUD/PauseButton
        expect active Canvas/PauseScreen true
        back
        expect active Canvas/PauseScreen false
        expect active Canvas/HUD true
    )");
    EXPECT_FALSE(run->gamePaused);
}

struct InterruptionCase {
    const char* what;
    float afterPlay;  // real seconds after Play
    bool celebration;
    bool pauses;
};

class ApplicationInterruption : public PauseAndResume, public ::testing::WithParamInterface<InterruptionCase> {};

TEST_P(ApplicationInterruption, PausesFromOneAndAHalfSecondsOfGameTimeButNotDuringTheCelebration) {
    const InterruptionCase& c = GetParam();
    Script("press Canvas/HeadstartScreen/PlayButton");
    engine::Engine::Get().RunSeconds(c.afterPlay, kFrame);
    // Set after the wait, right before the interruption, so that the time before it passes as in
    // the other cases.
    run->carCelebrations = c.celebration;
    // Sends the loss of focus and then the pause, and allows the run a single frame to react to
    // the two.
    engine::Engine::Get().SendApplicationFocus(false);
    engine::Engine::Get().SendApplicationPause(true);
    Frames(1);
    EXPECT_EQ(run->gamePaused, c.pauses) << c.what;
    EXPECT_EQ(ActiveAt("Canvas/PauseScreen"), c.pauses) << c.what;
}

// The pre-run screen leaves 0.3 s of game time behind; after Play game time
// crawls at the eased scale, so 1.5 s of it has passed only about 2.4 s later.
INSTANTIATE_TEST_SUITE_P(Cases, ApplicationInterruption,
                         ::testing::Values(InterruptionCase{"one real second after Play", 1.0f, false, false},
                                           InterruptionCase{"four seconds after Play", 4.0f, false, true},
                                           InterruptionCase{"during the celebration", 4.0f, true, false}));

}  // namespace
