// The tutorial's time scale: the easing's rates, holds and slow drift, its
// end at a rewind, and what a resume after the pause screen restores.
#include <vector>

#include "TutorialRunFixture.h"

namespace {

using State = InGameTutState;

// Each sample is read at the first frame at or after its time, so the tolerance has to cover up to
// a frame's worth of easing while the scale is still moving.
struct Sample {
    float at;  // seconds of real time after the start
    float scale;
    float tolerance;
};

struct EasingCase {
    const char* what;
    State state;  // the lesson state the easing starts in, which stands still meanwhile
    float from;
    float target;
    std::vector<Sample> samples;
};

// Runs one easing per case in a state set by hand. Further lesson steps would start easings of
// their own, so the state has to stay the same from the first sample to the last.
class TutorialEasing : public TutorialRun, public ::testing::WithParamInterface<EasingCase> {
protected:
    void SetUp() override {
        TutorialRun::SetUp();
        AtFirstLesson();
    }
};

TEST_P(TutorialEasing, FollowsItsRateHoldAndDrift) {
    const EasingCase& c = GetParam();
    // The state goes in before the sequence starts, because it decides what follows the target:
    // TapAndHoldToLand1 drifts on to standstill, while WaitBeforeAligningWithCar1 keeps its scale.
    tutorial->SetStateForTests(c.state);
    engine::Time::SetTimeScale(c.from);
    tutorial->StartSequence(tutorial->ChangeTimeScale(c.target), "ChangeTimeScale");
    // Measured in real time, since game time would slow down with the very scale under test.
    const double start = engine::Time::RealTime();
    // Samples must be in ascending order of time, as the frames only run forwards. The 1e-6 in the
    // loop keeps a rounding error in the summed frame times from costing an extra frame.
    for (const Sample& s : c.samples) {
        while (engine::Time::RealTime() - start < s.at - 1e-6) Frames(1);
        EXPECT_NEAR(Scale(), s.scale, s.tolerance) << c.what << " at " << s.at << " s";
    }
    EXPECT_EQ(tutorial->GetState(), c.state) << "the lesson stood still";
}

constexpr float kStill = InGameTutorial::kStandStillTimeScale;

// Below the fast rate, an easing takes half a second whatever the distance: 1 to 0.6 passes 0.8 at
// 0.25 s, and 0.4 to 1 passes 0.7. The fast one loses a sixth per 1/60 s, so 0.67 is the scale
// after two such steps. The drifting case reaches 0.1 at 0.5 s, holds until 1.5 s and arrives at
// 3.5 s; halfway, near 2.5 s, it is midway between 0.1 and standstill, about 0.0505.
INSTANTIATE_TEST_SUITE_P(
    Cases, TutorialEasing,
    ::testing::Values(
        EasingCase{"to standstill at the fast rate in a tenth of a second",
                   State::CheckForCollectingCash,
                   1,
                   kStill,
                   {{0.05f, 0.67f, 0.04f}, {0.1f + 2 * (1 / 60.0f), kStill, 1e-6f}, {2, kStill, 1e-6f}}},
        EasingCase{"to the airborne scale in half a second and there it stays",
                   State::WaitForMountableVehicle1,
                   1,
                   InGameTutorial::kAirborneTimeScale,
                   {{0.25f, 0.8f, 0.02f}, {0.55f, 0.6f, 1e-6f}, {3, 0.6f, 1e-6f}}},
        EasingCase{"to the target scale, a second's hold, then two seconds down to standstill",
                   State::TapAndHoldToLand1,
                   1,
                   InGameTutorial::kTargetTimeScale,
                   {{0.55f, 0.1f, 1e-6f}, {1.45f, 0.1f, 1e-6f}, {2.55f, 0.0505f, 0.004f}, {3.6f, kStill, 1e-6f}}},
        EasingCase{"back to one, never on towards standstill",
                   State::TapAndHoldToLand1,
                   0.4f,
                   1,
                   {{0.25f, 0.7f, 0.02f}, {0.55f, 1, 1e-6f}, {4, 1, 1e-6f}}},
        EasingCase{"a lesson that holds its target keeps it",
                   State::WaitBeforeAligningWithCar1,
                   1,
                   InGameTutorial::kLaterJumpTimeScale,
                   {{0.55f, 0.4f, 1e-6f}, {3, 0.4f, 1e-6f}}}),
    [](const ::testing::TestParamInfo<EasingCase>& info) { return CaseName(info.param.what); });

class TutorialTimeScale : public TutorialRun {
protected:
    void SetUp() override {
        TutorialRun::SetUp();
        AtFirstLesson();
    }
};

// Half a second of easing and a second's hold make 1.5 s, so the sequence must still run at 1.4 s
// and be gone at 1.6 s.
TEST_F(TutorialTimeScale, TheEasingToOneEndsASecondAfterReachingIt) {
    engine::Time::SetTimeScale(0.4f);
    tutorial->StartSequence(tutorial->ChangeTimeScale(1), "ChangeTimeScale");
    engine::Engine::Get().RunSeconds(1.4f, kFrame);
    EXPECT_TRUE(tutorial->IsSequenceRunning("ChangeTimeScale"));
    engine::Engine::Get().RunSeconds(0.2f, kFrame);
    EXPECT_FALSE(tutorial->IsSequenceRunning("ChangeTimeScale"));
}

TEST_F(TutorialTimeScale, TheLandingLessonsEasingDriftsOnTowardsStandstillUntilTheTouch) {
    // The step takes its next state before it eases, so the easing drifts in that state.
    tutorial->SetStateForTests(State::WaitForMountableVehicle1);
    // Meets the waiting step's condition, so that the step itself starts the easing here and not
    // the test.
    Give(Given::TargetUnderRing, State::WaitForMountableVehicle1, 0);
    ASSERT_EQ(tutorial->GetState(), State::TapAndHoldToLand1);
    // Half a second down, one second held and two seconds of drift make 3.5 s; the rest is margin
    // for whole frames.
    engine::Engine::Get().RunSeconds(3.6f, kFrame);
    EXPECT_NEAR(Scale(), InGameTutorial::kStandStillTimeScale, 1e-6f);
    // The touch moves the lesson on and has to replace the slow drift with an easing back to one,
    // which is over within 0.55 s.
    Hold();
    EXPECT_EQ(tutorial->GetState(), State::WaitForMounting1);
    engine::Engine::Get().RunSeconds(0.55f, kFrame);
    EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(TutorialTimeScale, ARewindStopsTheEasingAtOne) {
    tutorial->SetStateForTests(State::WaitBeforeRelease2);
    Give(Given::Jumped, State::WaitBeforeRelease2, 0);
    engine::Engine::Get().RunSeconds(0.2f, kFrame);
    // Proves that the easing is under way; without this, the checks for one below would also pass
    // if it had never started.
    ASSERT_LT(Scale(), 0.9f);
    tutorial->TryAgain();
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(tutorial->IsSequenceRunning("ChangeTimeScale"));
    // Longer than the half second an easing takes, so one that survived the rewind would have
    // pulled the scale down again by now.
    engine::Engine::Get().RunSeconds(0.8f, kFrame);
    EXPECT_EQ(Scale(), 1.0f);
}

// A null hint means that neither the drag nor the release hint may run after the resume.
struct ResumeCase {
    const char* what;
    State state;
    float scale;
    const char* hint;  // the hint started again, if any
};

class TutorialResume : public TutorialRun, public ::testing::WithParamInterface<ResumeCase> {
protected:
    void SetUp() override {
        TutorialRun::SetUp();
        AtFirstLesson();
    }
};

// The test sets only a state and never a scale, so what Resume brings back has to follow from the
// state. The pause in between puts the scale at one, which the slowed states must not keep.
TEST_P(TutorialResume, RestoresTheStatesTimeScaleAndHint) {
    const ResumeCase& c = GetParam();
    tutorial->SetStateForTests(c.state);
    run->PauseButton();
    Frames(2);
    EXPECT_EQ(Scale(), 1.0f) << "menus animate at full speed";
    EXPECT_TRUE(ActiveAt("Canvas/TutorialPauseScreen"));
    run->Resume();
    EXPECT_NEAR(Scale(), c.scale, 1e-6f) << c.what;
    // Both hints are checked in each case, so a wrong one running is caught too. The null test
    // comes first because a std::string must not be built from a null pointer.
    for (const char* hint : {"Drag", "Release"})
        EXPECT_EQ(tutorial->IsSequenceRunning(hint), c.hint && std::string(c.hint) == hint) << c.what << ": " << hint;
    EXPECT_FALSE(ActiveAt("Canvas/Pause3")) << "no countdown in the tutorial run";
}

// The states that wait for a release come back at standstill, the airborne ones at the scale their
// easing aims for, and the ground lessons at one.
INSTANTIATE_TEST_SUITE_P(States, TutorialResume,
                         ::testing::Values(ResumeCase{"while lined up to release", State::Release1,
                                                      InGameTutorial::kStandStillTimeScale, "Release"},
                                           ResumeCase{"before the second jump", State::WaitBeforeRelease2,
                                                      InGameTutorial::kStandStillTimeScale, "Release"},
                                           ResumeCase{"before the third jump", State::WaitBeforeRelease3,
                                                      InGameTutorial::kStandStillTimeScale, "Release"},
                                           ResumeCase{"airborne without a target", State::WaitForMountableVehicle1,
                                                      InGameTutorial::kAirborneTimeScale, nullptr},
                                           ResumeCase{"a target under the ring", State::TapAndHoldToLand1,
                                                      InGameTutorial::kTargetTimeScale, nullptr},
                                           ResumeCase{"in the drag lesson", State::WaitForDrag, 1, "Drag"},
                                           ResumeCase{"in the cash lesson", State::CheckForCollectingCash, 1, nullptr},
                                           ResumeCase{"in the hold lesson", State::FirstTouchAndHold, 1, nullptr}),
                         [](const ::testing::TestParamInfo<ResumeCase>& info) { return CaseName(info.param.what); });

TEST_F(TutorialTimeScale, WhilePausedTheLessonsStandStillAndTheHintsGoOn) {
    tutorial->SetStateForTests(State::WaitBeforeDrag);
    ASSERT_TRUE(UntilState(State::WaitForDrag, 1.5));
    engine::RectTransform* thumbs =
        dynamic_cast<engine::RectTransform*>(&At("Canvas/TutorialGroup/ThumbGroup")->transform());
    run->PauseButton();
    // Five seconds is more than the 3.6 s allowed after the resume for the same step, so a lesson
    // that ran on during the pause would have left WaitForDrag.
    engine::Engine::Get().RunSeconds(5, kFrame);
    EXPECT_EQ(tutorial->GetState(), State::WaitForDrag);
    const float x = thumbs->anchoredPosition().x;
    Frames(10);
    EXPECT_NE(thumbs->anchoredPosition().x, x) << "the drag hint swings on";
    run->Resume();
    ASSERT_TRUE(UntilState(State::WaitBeforeCollectingCash, 3.6));
}

TEST_F(TutorialTimeScale, ResumingWhenNoLongerLinedUpShowsTheLineUpPromptAgain) {
    tutorial->SetStateForTests(State::Release1);
    Hold();
    ASSERT_EQ(Prompt(), Key("Tutorial_AlignYourCar")) << "no tutorial car ahead";
    run->PauseButton();
    Frames(1);
    run->Resume();
    // Resume starts the hint from the state alone; the next frame finds the car not lined up and
    // stops it. This check therefore has to come before that frame.
    EXPECT_TRUE(tutorial->IsSequenceRunning("Release"));
    Frames(1);
    EXPECT_FALSE(tutorial->IsSequenceRunning("Release"));
    EXPECT_EQ(Prompt(), Key("Tutorial_AlignYourCar"));
    EXPECT_EQ(tutorial->GetState(), State::Release1);
}

}  // namespace
