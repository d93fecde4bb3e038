// Falls in the tutorial run: the rewind to the last checkpoint behind the
// white flash, where each checkpoint leads, the cash lesson's goal and its
// retry, and the run manager's side of a rewind.
#include "TutorialRunFixture.h"
#include "run/InputController.h"
#include "run_screens/TutorialCashGroup.h"

namespace {

using State = InGameTutState;

// The fields up to checkpoint describe how the saved step is reached, those after it what the
// player finds once the fall has been rewound.
struct CheckpointCase {
    const char* what;
    State state;  // the step that saves the checkpoint, and what it is given
    Given given;
    float seconds;
    State checkpoint;
    bool tryAgain;       // "Try Again!" under the flash
    State resumesIn;     // within one second and a few frames of the fall
    const char* prompt;  // then: a string-table key or "=text"
    const char* group;   // the group placed again, if any
    float ahead;         // how far ahead of the player
    const char* jumps;   // the jump counter then, if shown
};

class TutorialRewind : public TutorialRun {
protected:
    void SetUp() override {
        TutorialRun::SetUp();
        AtFirstLesson();
    }
    // Runs until the group is placed and returns how far ahead of the player it stands.
    float PlacedAhead(const char* templateName) {
        // Frames run only until the group exists, so a group that already stands is measured at
        // once. If none comes, the -1 returned below fails the caller's distance check without
        // touching a null group.
        EXPECT_TRUE(Until([&] { return Group(templateName) != nullptr; }, 3)) << templateName;
        engine::SceneObject* group = Group(templateName);
        return group ? group->transform().position().z - run->GetPlayerPositionZ() : -1.0f;
    }
    // Needs a group that carries a TutorialCashGroup component, and gives 0 when no such group
    // stands. The obstacles' end is found through their End child instead.
    float GroupEnd(const char* templateName) {
        engine::SceneObject* group = Group(templateName);
        return group ? group->GetComponent<TutorialCashGroup>()->GetFinalPosition() : 0.0f;
    }
    // Clears the notes of the placed cash group, as a player who steers past them.
    void ClearNotes() {
        engine::SceneObject* group = Group("TutorialCash");
        ASSERT_NE(group, nullptr);
        // The End child has to stay, because the group's final position is read from it and the
        // lesson still needs to know when the player has passed.
        for (engine::Transform* child : group->transform().Children())
            if (child->sceneObject().name() != "End") engine::SceneObject::Destroy(&child->sceneObject());
    }
};

class TutorialCheckpoints : public TutorialRewind, public ::testing::WithParamInterface<CheckpointCase> {};

TEST_P(TutorialCheckpoints, AFallRewindsBehindTheFlashAndResumesAtTheCheckpoint) {
    const CheckpointCase& c = GetParam();
    tutorial->SetStateForTests(c.state);
    Give(c.given, c.state, c.seconds);
    // The checkpoint is saved by playing the step, not set by hand. The rest of the test says
    // nothing about the row if another checkpoint was saved, hence the assertion.
    ASSERT_EQ(tutorial->GetSavedState(), c.checkpoint);

    // No frame runs between the fall and the checks after it, so the state, the prompt and the
    // full white must be set within this call. The ordinary continue offer must not appear.
    run->ContinueBeforeDeath();  // a fall
    EXPECT_EQ(tutorial->GetState(), State::WaitForWhiteFlash);
    EXPECT_EQ(Prompt(), c.tryAgain ? "Try Again!" : "");
    ASSERT_NE(Flash(), nullptr);
    EXPECT_EQ(Flash()->color.a, 1.0f);
    EXPECT_FALSE(run->almostDead);
    EXPECT_FALSE(ActiveAt("Canvas/ContinuePopup"));

    const double fell = engine::Time::RealTime();
    ASSERT_TRUE(UntilState(c.resumesIn, 1.5)) << c.what;
    EXPECT_GT(engine::Time::RealTime() - fell, 1.0);
    // The flash lasts one second and nothing may be added to it. After the drag lesson, for
    // example, the cash prompt must be up within five frames of the flash, although the normal way
    // through WaitBeforeCollectingCash takes another second.
    EXPECT_LT(engine::Time::RealTime() - fell, 1.0 + 5 * kFrame) << "no further wait";
    if (c.prompt) {
        EXPECT_EQ(Prompt(), c.prompt[0] == '=' ? std::string(c.prompt + 1) : Key(c.prompt));
    }
    if (c.group) {
        // The player may ride on for a few frames before the distance is read, so the margin is
        // wider than the 1.0 used for a first placing.
        EXPECT_NEAR(PlacedAhead(c.group), c.ahead, 2.5f);
    }
    if (c.jumps) {
        EXPECT_EQ(TextAt("Canvas/HUD/TutorialNumJumps/Text"), c.jumps);
    }
    EXPECT_EQ(Scale(), 1.0f);
}

// Groups return closer than at first: cash at 160 where the lesson began with 260, obstacles at
// 190 where they began with 220. The fourth row still expects "Try Again!" because
// WaitAfterHoldOn1 shows no prompt of its own until the car comes.
const CheckpointCase kCheckpoints[] = {
    {"from the first prompt the whole run of lessons", State::WaitBeforeFirstTouchAndHold, Given::Seconds, 1,
     State::Init, true, State::WaitBeforeFirstTouchAndHold, "=", nullptr, 0, nullptr},
    {"from the drag lesson a new cash group and the cash prompt", State::WaitForDrag, Given::Seconds, 3.5f,
     State::CashCollectionInit1, true, State::CheckForCollectingCash, "=Collect 300 cash", "TutorialCash", 160,
     nullptr},
    {"from the cash goal a new obstacles group", State::CheckForCollectingCash, Given::CashGoal, 0,
     State::ObstaclesDodgeInit1, true, State::CheckForObstaclesDodged, "Tutorial_Avoid_Obstacles", "TutorialObstacles",
     190, nullptr},
    {"from the dodged obstacles the first car at once", State::CheckForObstaclesDodged, Given::PassedObstacles, 0,
     State::WaitBeforeTouchAndHold, true, State::WaitAfterHoldOn1, "=Try Again!", nullptr, 0, nullptr},
    {"from the first landing the two cars again", State::WaitForMounting1, Given::Riding, 0, State::WaitForMounting1,
     true, State::DisplayCarTypeMessage1, "Tutorial_2MoreCars", nullptr, 0, "0/2"},
    {"from the last landing no try again then the end", State::WaitForMounting5, Given::AtOnce, 0,
     State::JumpOnSportsCarFailed1, false, State::JumpOnSportsCarFailed2, "=", nullptr, 0, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Rows, TutorialCheckpoints, ::testing::ValuesIn(kCheckpoints),
                         [](const ::testing::TestParamInfo<CheckpointCase>& info) {
                             return CaseName(info.param.what);
                         });

TEST_F(TutorialRewind, TheCashLessonCountsToThreeHundredOnTheGroupPlacedAheadOfThePlayer) {
    // Entering this state is what places the first cash group, well before the cash prompt is
    // shown.
    tutorial->SetStateForTests(State::WaitBeforeDrag);
    EXPECT_NEAR(PlacedAhead("TutorialCash"), 260, 1.0f);
    engine::SceneObject* group = Group("TutorialCash");
    // The end is read where the group stands, not where the template has it.
    EXPECT_FLOAT_EQ(GroupEnd("TutorialCash"), group->transform().Find("End")->position().z);
    EXPECT_GT(GroupEnd("TutorialCash"), group->transform().position().z + 200);

    // The steps up to the cash prompt take 1 s, 3.5 s and 1 s, about 5.5 s together, so 6 s leaves
    // little slack.
    ASSERT_TRUE(UntilState(State::CheckForCollectingCash, 6));
    ASSERT_TRUE(UntilState(State::WaitBeforeObstacles, 12)) << "riding the centre lane through the notes";
    EXPECT_EQ(tutorial->GetCashCollected(), InGameTutorial::kCashGoal);
    EXPECT_EQ(TextAt("Canvas/HUD/CashGroup/Text"), "300/300");
    EXPECT_EQ(run->numCashCollected, 2 * InGameTutorial::kCashGoal) << "the run counts each note twice";
    // The goal has to come before the end of the group, because riding past the end short of it
    // starts a rewind.
    EXPECT_LT(run->GetPlayerPositionZ(), GroupEnd("TutorialCash")) << "reached before the group's end";
    EXPECT_EQ(tutorial->GetSavedState(), State::ObstaclesDodgeInit1);
    EXPECT_NEAR(PlacedAhead("TutorialObstacles"), 220, 1.0f);
}

TEST_F(TutorialRewind, PassingTheCashGroupShortOfTheGoalRewindsToANewGroupCloser) {
    tutorial->SetStateForTests(State::WaitBeforeDrag);
    ASSERT_TRUE(UntilState(State::CheckForCollectingCash, 6));
    ASSERT_EQ(tutorial->GetSavedState(), State::CashCollectionInit1);
    ClearNotes();
    // 295 of 300, one note short. The placed notes are cleared first so that none of them can
    // supply the missing 5.
    tutorial->CashCollected(InGameTutorial::kCashGoal - 5);
    // Read now, because the rewind replaces this group and its end could not be asked for later.
    const float end = GroupEnd("TutorialCash");

    ASSERT_TRUE(UntilState(State::WaitForWhiteFlash, 10));
    EXPECT_GT(run->GetPlayerPositionZ(), end + 5);
    // The rewind is due once the player is more than 5 past the end; the further 1.5 allows for
    // the distance covered in the frame that notices it.
    EXPECT_LT(run->GetPlayerPositionZ(), end + 6.5f);
    EXPECT_EQ(Prompt(), "Try Again!");
    ASSERT_TRUE(UntilState(State::CheckForCollectingCash, 1.5));
    EXPECT_EQ(tutorial->GetCashCollected(), 0);
    EXPECT_EQ(run->numCashCollected, 0);
    EXPECT_EQ(TextAt("Canvas/HUD/CashGroup/Text"), "0/300");
    EXPECT_NEAR(PlacedAhead("TutorialCash"), 160, 2.5f);
}

TEST_F(TutorialRewind, TheGoalInTheFramePastTheGroupCompletesTheLessonAndRewindsToTheObstacles) {
    tutorial->SetStateForTests(State::WaitBeforeDrag);
    // Waits for the group to exist, since its end is needed below to place the player.
    ASSERT_GT(PlacedAhead("TutorialCash"), 0);
    tutorial->SetStateForTests(State::CheckForCollectingCash);
    AnalyticsCapture::Clear();
    // Six past the end is beyond the limit of 5, and the full count is given before the next
    // frame. That single frame therefore sees both the goal and the passed group, and the goal has
    // to be handled first for the obstacles checkpoint to be the one rewound to.
    MoveRiddenTo(GroupEnd("TutorialCash") + 6);
    tutorial->CashCollected(InGameTutorial::kCashGoal);
    Frames(1);
    EXPECT_EQ(AnalyticsCapture::EngineLines("tutorial_ingame_collect_cash_finished").size(), 1u);
    EXPECT_EQ(tutorial->GetSavedState(), State::ObstaclesDodgeInit1);
    EXPECT_EQ(tutorial->GetState(), State::WaitForWhiteFlash);
    EXPECT_EQ(Group("TutorialCash"), nullptr);
    EXPECT_EQ(Group("TutorialObstacles"), nullptr) << "the rewind removes the group just placed";
    ASSERT_TRUE(UntilState(State::CheckForObstaclesDodged, 1.5));
    EXPECT_NEAR(PlacedAhead("TutorialObstacles"), 190, 2.5f);
}

TEST_F(TutorialRewind, AFallOffTheVehicleRevivesThroughAFreeContinueReportedAsOne) {
    const float checkpointZ = run->GetPlayerPositionZ();  // near the first prompt's checkpoint
    tutorial->SetStateForTests(State::CheckForCollectingCash);
    // The test jumps ahead in the lessons, so it switches jumping on itself. Lifting the pointer
    // after five frames then takes the player off the vehicle, as the check on Ridden confirms.
    GameplayManager::inputController->SetJump(true);
    Hold();
    Do("frames 5\nrelease");
    ASSERT_EQ(Ridden(), nullptr);
    AnalyticsCapture::Clear();
    ASSERT_TRUE(UntilState(State::WaitForWhiteFlash, 6)) << "the jump lands on the road";
    EXPECT_NE(Ridden(), nullptr) << "back on a vehicle";
    // Only a fall that left the player without a vehicle goes through a continue; MakePlayerBack
    // on a ridden vehicle leaves this count at 0.
    EXPECT_EQ(run->numContinueDone, 1);
    EXPECT_NEAR(run->floatDistanceTravelled, checkpointZ, 3.0f);
    const auto continued = AnalyticsCapture::EngineLines("gameplay_run_continued");
    ASSERT_EQ(continued.size(), 1u);
    const auto values = AnalyticsCapture::Values(continued[0]);
    EXPECT_EQ(values["continue_count"], 1);
    EXPECT_EQ(values["continue_using"], "Premium");
    EXPECT_EQ(values["cost_currency"], "Premium");
    EXPECT_FALSE(run->almostDead);
    EXPECT_FALSE(run->dead);
    // Two more seconds of game time would bring out a continue popup or a changed time scale that
    // comes late.
    GameSeconds(2);
    EXPECT_FALSE(ActiveAt("Canvas/ContinuePopup"));
    EXPECT_EQ(Scale(), 1.0f) << "the revive's resume is undone";
}

TEST_F(TutorialRewind, ARiddenVehicleMovesBackByTheDistanceAndTheRunTakesTheCheckpointsCounts) {
    engine::Transform* ridden = Ridden();
    ASSERT_NE(ridden, nullptr);
    const engine::Vector3 before = ridden->localPosition();
    // The first number is subtracted from the vehicle's z, the other two replace the run's
    // distance and score outright: the distance becomes 50 whatever it was before.
    run->MakePlayerBack(10, 50, 70);
    EXPECT_FLOAT_EQ(ridden->localPosition().z, before.z - 10);
    EXPECT_FLOAT_EQ(ridden->localPosition().x, before.x);
    EXPECT_FLOAT_EQ(run->floatDistanceTravelled, 50);
    EXPECT_FLOAT_EQ(run->floatCurrentScore, 70);
    EXPECT_EQ(run->numContinueDone, 0);
}

TEST_F(TutorialRewind, ASecondFallDuringTheFlashRewindsAgainFromFullWhite) {
    run->ContinueBeforeDeath();
    engine::Engine::Get().RunSeconds(0.5f, kFrame);
    ASSERT_LT(Flash()->color.a, 0.5f);
    run->ContinueBeforeDeath();
    EXPECT_EQ(Flash()->color.a, 1.0f);
    EXPECT_EQ(Prompt(), "Try Again!");
    // This is 1.4 s after the first fall. Had the first flash's timer kept running, it would have
    // ended at 1.0 s and the state would have moved on.
    engine::Engine::Get().RunSeconds(0.9f, kFrame);
    EXPECT_EQ(tutorial->GetState(), State::WaitForWhiteFlash) << "a new second of flash";
    const float fading = Flash()->color.a;
    EXPECT_GT(fading, 0.1f);
    EXPECT_LT(fading, 0.25f);
    ASSERT_TRUE(UntilState(State::WaitBeforeFirstTouchAndHold, 0.2));
    // Runs well beyond the flash, so that a fade still going when the lesson resumed has finished
    // and anything left of the first one would show.
    engine::Engine::Get().RunSeconds(1.5f, kFrame);
    EXPECT_EQ(Flash()->color.a, 0.0f) << "the flash ends transparent";
}

}  // namespace
