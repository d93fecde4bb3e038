// The tutorial's lesson states, one row each: what a state waits for, the
// state it hands over to, the prompt it shows, the time scale it leaves and
// the lesson event it raises.
#include "TutorialRunFixture.h"

namespace {

using State = InGameTutState;

// A row puts the tutorial straight into its state and does not depend on the rows before it. The
// first four fields set the step up, the others say what must be seen after it.
struct LessonCase {
    const char* what;
    State state;
    Given given;
    // Read only for Seconds and HeldFor. With Seconds, the hand-over must come later than this and
    // less than 2.5 frames after it; with HeldFor only the early side is checked.
    float seconds;
    State next;
    const char* prompt;  // a string-table key, "=text" for a fixed text, nullptr when the row leaves it
    float timeScale;     // 0.6 s of real time later
    const char* event;   // the lesson event raised, nullptr for none
};

class TutorialLessons : public TutorialRun, public ::testing::WithParamInterface<LessonCase> {
protected:
    void SetUp() override {
        TutorialRun::SetUp();
        AtFirstLesson();
    }
};

TEST_P(TutorialLessons, HandsOverWithItsPromptTimeScaleAndEvent) {
    const LessonCase& c = GetParam();
    // The row's car stands 40 ahead, beyond the 25 that CarAligned accepts. The pointer has to be
    // down already, because lifting it is how the player jumps, and the row expects to stay in
    // Release1.
    if (c.state == State::Release1 && c.given == Given::NotAligned) Hold();  // still riding, still holding
    tutorial->SetStateForTests(c.state);
    // Drops what the way to the first lesson raised, since the whole list of lesson events is
    // compared below.
    AnalyticsCapture::Clear();  // (the obstacles case clears again once they are placed)
    Give(c.given, c.state, c.seconds);
    // A failed assertion inside Give returns only from Give, so the test has to stop itself before
    // it judges a step that did not happen.
    if (HasFailure()) return;
    EXPECT_EQ(tutorial->GetState(), c.next) << c.what;
    if (c.prompt) {
        // The text after the equals sign is compared as it stands, so a lone "=" demands an empty
        // prompt. Other entries are looked up in the string table first.
        const std::string expected = c.prompt[0] == '=' ? std::string(c.prompt + 1) : Key(c.prompt);
        EXPECT_EQ(Prompt(), expected) << c.what;
    }
    std::vector<std::string> events;
    for (const std::string& name : AnalyticsCapture::Names())
        if (name.rfind("tutorial_ingame_", 0) == 0) events.push_back(name);
    // Comparing whole lists also catches a second event or one from another lesson, and a row with
    // nullptr requires that none was raised.
    EXPECT_EQ(events, c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{}) << c.what;
    if (c.next == State::End) return;  // the run ends in the next frame
    // State, prompt and events are read before these frames, as the lesson goes on during them.
    // Rows that lead to End have returned by now, so their time scale is not checked.
    engine::Engine::Get().RunSeconds(0.6f, kFrame);
    EXPECT_NEAR(Scale(), c.timeScale, 1e-4f) << c.what;
}

// The riding rows change nothing, because the player is still on a vehicle from the first lesson.
// The jump rows only clear the ridden vehicle, as the pointer is already up. A nullptr prompt is
// left unchecked, unlike "=".
const LessonCase kLessons[] = {
    {"hold prompt after a second", State::WaitBeforeFirstTouchAndHold, Given::Seconds, 1, State::FirstTouchAndHold,
     "Tutorial_TouchAndHold", 1, nullptr},
    {"an unbroken hold over two seconds", State::FirstTouchAndHold, Given::HeldFor, 2, State::WaitBeforeDrag, "=", 1,
     "tutorial_ingame_touch_and_hold_finished"},
    {"drag prompt after a second", State::WaitBeforeDrag, Given::Seconds, 1, State::WaitForDrag, "Tutorial_Hold_Drag",
     1, nullptr},
    {"three and a half seconds of steering", State::WaitForDrag, Given::Seconds, 3.5f, State::WaitBeforeCollectingCash,
     "=", 1, "tutorial_ingame_drag_to_steer_finished"},
    {"cash prompt after a second", State::WaitBeforeCollectingCash, Given::Seconds, 1, State::CheckForCollectingCash,
     "=Collect 300 cash", 1, nullptr},
    {"the cash goal", State::CheckForCollectingCash, Given::CashGoal, 0, State::WaitBeforeObstacles,
     "Tutorial_EasyMoney", 1, "tutorial_ingame_collect_cash_finished"},
    {"past the obstacles", State::CheckForObstaclesDodged, Given::PassedObstacles, 0, State::WaitBeforeTouchAndHold,
     "Tutorial_YouGotThis", 1, "tutorial_ingame_dodge_obstacles_finished"},
    {"obstacles prompt after a second", State::WaitBeforeObstacles, Given::Seconds, 1, State::CheckForObstaclesDodged,
     "Tutorial_Avoid_Obstacles", 1, nullptr},
    {"the car asked for after a second", State::WaitBeforeTouchAndHold, Given::Seconds, 1, State::WaitAfterHoldOn1,
     nullptr, 1, nullptr},
    {"line-up prompt as the car comes", State::WaitAfterHoldOn1, Given::Seconds, 1.5f,
     State::WaitBeforeAligningWithCar1, "Tutorial_AlignYourCar", 1, nullptr},
    {"lined up", State::WaitBeforeAligningWithCar1, Given::Aligned, 0, State::Release1, "Tutorial_ReleaseToJump", 1,
     nullptr},
    {"jumped before lining up", State::WaitBeforeAligningWithCar1, Given::Jumped, 0, State::WaitForMountableVehicle1,
     "=", 1, nullptr},
    {"no longer lined up", State::Release1, Given::NotAligned, 0, State::Release1, "Tutorial_AlignYourCar", 1, nullptr},
    {"released to jump", State::Release1, Given::Jumped, 0, State::WaitForMountableVehicle1, "=",
     InGameTutorial::kAirborneTimeScale, "tutorial_ingame_release_to_jump_finished"},
    {"a landing target", State::WaitForMountableVehicle1, Given::TargetUnderRing, 0, State::TapAndHoldToLand1,
     "Tutorial_TouchAndHold", InGameTutorial::kTargetTimeScale, nullptr},
    {"touched to land", State::TapAndHoldToLand1, Given::Held, 0, State::WaitForMounting1, "Tutorial_HoldOn", 1,
     "tutorial_ingame_hold_to_land_finished"},
    {"the first landing", State::WaitForMounting1, Given::Riding, 0, State::DisplayCarTypeMessage1,
     "Tutorial_2MoreCars", 1, nullptr},
    {"two more cars shown", State::DisplayCarTypeMessage1, Given::Seconds, 3.5f, State::WaitBeforeRelease2, "=", 1,
     nullptr},
    {"the second jump", State::WaitBeforeRelease2, Given::Jumped, 0, State::WaitForMounting2, "=",
     InGameTutorial::kLaterJumpTimeScale, nullptr},
    {"the second landing", State::WaitForMounting2, Given::Riding, 0, State::DisplayCarTypeMessage2, "=", 1,
     "tutorial_ingame_jump_on_car_1_finished"},
    {"after the second landing", State::DisplayCarTypeMessage2, Given::Seconds, 3.5f, State::WaitBeforeRelease3, "=", 1,
     nullptr},
    {"the third jump", State::WaitBeforeRelease3, Given::Jumped, 0, State::WaitForMounting3, "=",
     InGameTutorial::kLaterJumpTimeScale, nullptr},
    {"the third landing", State::WaitForMounting3, Given::Riding, 0, State::DisplayCarTypeMessage3, "Tutorial_NailedIt",
     1, "tutorial_ingame_jump_on_car_2_finished"},
    {"after the last message", State::DisplayCarTypeMessage3, Given::Seconds, 2, State::WaitForMounting5, nullptr, 1,
     nullptr},
    {"the last checkpoint", State::WaitForMounting5, Given::AtOnce, 0, State::End, nullptr, 1, nullptr},
    {"the last rewind's target", State::JumpOnSportsCarFailed1, Given::AtOnce, 0, State::JumpOnSportsCarFailed2,
     nullptr, 1, nullptr},
    {"a second of empty text, then the end", State::JumpOnSportsCarFailed2, Given::Seconds, 1, State::End, "=", 1,
     nullptr},
};

// gtest needs unique names without spaces or punctuation. "line-up prompt as the car comes" turns
// into LineUpPromptAsTheCarComes, so two descriptions that differ only in punctuation would clash.
INSTANTIATE_TEST_SUITE_P(Rows, TutorialLessons, ::testing::ValuesIn(kLessons),
                         [](const ::testing::TestParamInfo<LessonCase>& info) { return CaseName(info.param.what); });

class TutorialEvents : public TutorialRun {};

TEST_F(TutorialEvents, AreRaisedOnlyInARunOpenedFromTheMenus) {
    AtFirstLesson();
    // Cleared before the goal is met, so that it already holds when the event would be raised. The
    // table's cash goal row takes the same step with the flag untouched and does get the event.
    run->startedFromMenu = false;
    tutorial->SetStateForTests(State::CheckForCollectingCash);
    AnalyticsCapture::Clear();
    Give(Given::CashGoal, State::CheckForCollectingCash, 0);
    // Proves that the goal was really handled; without this check, an empty list could also mean
    // that the lesson never finished.
    EXPECT_EQ(tutorial->GetState(), State::WaitBeforeObstacles);
    EXPECT_TRUE(AnalyticsCapture::EngineLines("tutorial_ingame_collect_cash_finished").empty());
}

}  // namespace
