// What the tutorial group shows: the hold circle's fill, the prompts' places
// and sizes, the two hint animations and the HUD counter; the line-up test;
// and that a run that is not the tutorial run has none of it.
#include <cmath>

#include "TutorialRunFixture.h"
#include "platform/Mathf.h"
#include "platform/Quaternion.h"
#include "platform/ui/Text.h"
#include "run/InputController.h"

namespace {

using State = InGameTutState;

// Each test here begins in FirstTouchAndHold with no pointer down, one frame after the state was
// reached. AtFirstLesson asserts on the way there, and gtest does not run the body when a fatal
// failure occurred during set-up.
class TutorialHud : public TutorialRun {
protected:
    void SetUp() override {
        TutorialRun::SetUp();
        AtFirstLesson();
    }
    static engine::Image* ImageAt(const char* path) {
        engine::SceneObject* object = At(std::string("Canvas/TutorialGroup/") + path);
        return object ? object->GetComponent<engine::Image>() : nullptr;
    }
    // ImageAt gives null when the object or its Image is missing, and the result is used unchecked
    // here, so the path must name an image that exists while the group stands.
    static float Alpha(const char* path) { return ImageAt(path)->color.a; }
    static engine::RectTransform* RectAt(const char* path) {
        return dynamic_cast<engine::RectTransform*>(&At(std::string("Canvas/TutorialGroup/") + path)->transform());
    }
    static engine::Text* PromptText() { return At("Canvas/TutorialGroup/Text")->GetComponent<engine::Text>(); }
    static engine::Vector2 PromptPlace() { return PromptText()->rectTransform()->anchoredPosition(); }
};

TEST_F(TutorialHud, TheHoldCircleFillsInASecondAndAHalfAndEmptiesWhenTheTouchLifts) {
    EXPECT_EQ(Prompt(), Key("Tutorial_TouchAndHold"));
    EXPECT_EQ(PromptText()->fontSize, 26);
    EXPECT_EQ(PromptPlace().y, -70);
    EXPECT_EQ(Alpha("Circle"), 1);
    EXPECT_EQ(Alpha("ThumbGroup/Thumb"), 1);
    EXPECT_EQ(Alpha("Ellipse"), 0);
    // The first hold stops halfway: 0.75 s of the 1.5 s needed gives a fill of 0.5.
    Hold();
    Do("seconds 0.75\nexpect fill Canvas/TutorialGroup/CircleFill 0.5 0.03\nrelease");
    Do("expect fill Canvas/TutorialGroup/CircleFill 0");
    Hold();
    Do("seconds 1.5\nexpect fill Canvas/TutorialGroup/CircleFill 1");
    // This also shows that the lifted touch does not count towards the lesson: 0.75 s carried over
    // from the first hold would make 2.25 s, enough to move on already. The next line adds 0.6 s,
    // which brings the unbroken hold to 2.1 s.
    EXPECT_EQ(tutorial->GetState(), State::FirstTouchAndHold) << "full, but the hold is not yet over 2 s";
    ASSERT_TRUE(UntilState(State::WaitBeforeDrag, 0.6));
    Do("expect fill Canvas/TutorialGroup/CircleFill 0");
    // The HUD reset.
    EXPECT_EQ(Prompt(), "");
    EXPECT_EQ(PromptText()->fontSize, 13);
    EXPECT_FLOAT_EQ(PromptPlace().y, 27.6f);
    for (const char* image :
         {"Circle", "Ellipse", "ThumbGroup/Thumb", "ThumbGroup/ThumbReleased", "Ostrich", "Bull", "Elephant"})
        EXPECT_EQ(Alpha(image), 0) << image;
}

TEST_F(TutorialHud, TheDragHintSwingsTheThumbFortyEachWayUnderTheLowerPrompt) {
    // Entering at WaitBeforeDrag skips the hold lesson. The drag prompt follows after one second,
    // so 1.5 s is enough to wait.
    tutorial->SetStateForTests(State::WaitBeforeDrag);
    ASSERT_TRUE(UntilState(State::WaitForDrag, 1.5));
    EXPECT_EQ(Prompt(), Key("Tutorial_Hold_Drag"));
    EXPECT_EQ(PromptPlace().y, -70);
    EXPECT_EQ(PromptText()->fontSize, 13);
    EXPECT_EQ(Alpha("Ellipse"), 1);
    EXPECT_EQ(Alpha("ThumbGroup/Thumb"), 1);
    engine::RectTransform* thumbs = RectAt("ThumbGroup");
    // The swing is timed from the frame in which the state was first seen. At its fastest the
    // thumb moves 80 units a second (40 times 2), so the tolerance of 2 forgives about 0.025 s
    // between this clock and the animation's own.
    const double start = engine::Time::RealTime();
    // One full swing in pi seconds: x = 40 sin(2 t).
    for (const float at : {0.25f, 0.8f, 1.3f, 2.4f}) {
        while (engine::Time::RealTime() - start < at) Frames(1);
        // The loop above stops at the first frame past the sample time, so the expected place is
        // worked out from the time really reached. The samples cover both sides: at 0.8 s x is
        // about 40, at 2.4 s about -40.
        const double t = engine::Time::RealTime() - start;
        EXPECT_NEAR(thumbs->anchoredPosition().x, 40 * std::sin(2 * t), 2.0) << "at " << t;
        EXPECT_EQ(thumbs->anchoredPosition().y, -220);
    }
}

TEST_F(TutorialHud, TheReleaseHintPressesReleasesAndFadesTheCircleThenRepeats) {
    // The hint is started directly as a sequence, so no lesson state has to be reached first. The
    // waits below add up: the checks fall at about 0.35, 0.47, 0.67, 0.97 and 1.42 s after the
    // first frame.
    tutorial->StartSequence(tutorial->Release(), "Release");
    Frames(1);
    EXPECT_EQ(Alpha("Circle"), 1);
    EXPECT_EQ(Alpha("ThumbGroup/Thumb"), 1);
    EXPECT_EQ(Alpha("ThumbGroup/ThumbReleased"), 0);
    engine::Engine::Get().RunSeconds(0.35f, kFrame);  // past the pressed phase
    EXPECT_EQ(Alpha("ThumbGroup/Thumb"), 0);
    EXPECT_EQ(Alpha("ThumbGroup/ThumbReleased"), 1);
    engine::Engine::Get().RunSeconds(0.12f, kFrame);
    EXPECT_GT(Alpha("Circle"), 0.05f) << "fading";
    EXPECT_LT(Alpha("Circle"), 0.95f) << "fading";
    engine::Engine::Get().RunSeconds(0.2f, kFrame);
    EXPECT_EQ(Alpha("Circle"), 0) << "faded out a quarter second into the release";
    engine::Engine::Get().RunSeconds(0.3f, kFrame);
    const float grown = RectAt("ThumbGroup")->localScale().x;
    EXPECT_GT(grown, 1.2f);
    EXPECT_LT(grown, 1.5f);
    engine::Engine::Get().RunSeconds(0.45f, kFrame);  // the release is over: pressed again
    EXPECT_EQ(Alpha("ThumbGroup/Thumb"), 1);
    EXPECT_EQ(Alpha("Circle"), 1);
    // The group has to be back at scale 1 when the thumb is pressed again, otherwise each repeat
    // would begin with the enlarged thumb of the last one.
    EXPECT_EQ(RectAt("ThumbGroup")->localScale().x, 1);
}

TEST_F(TutorialHud, TheCashCounterShowsTheLessonsOwnCountAgainstTheGoal) {
    tutorial->SetStateForTests(State::WaitBeforeCollectingCash);
    ASSERT_TRUE(UntilState(State::CheckForCollectingCash, 1.5));
    Do("expect active Canvas/HUD/CashGroup true\nexpect text Canvas/HUD/CashGroup/Text 0/300");
    // One pickup adds 5 to the lesson's count and 10 to the run's. A counter fed from the run's
    // number would read 10/300 here.
    run->CashCollected(run->GetPlayerPosition());
    EXPECT_EQ(tutorial->GetCashCollected(), 5);
    EXPECT_EQ(run->numCashCollected, 10);
    EXPECT_EQ(TextAt("Canvas/HUD/CashGroup/Text"), "5/300");
}

TEST_F(TutorialHud, ADeadRunTakesTheGroupAwayAtFullTimeScale) {
    tutorial->SetStateForTests(State::WaitForMountableVehicle1);
    // The slowed time is set by hand, so that the scale of 1 expected below can only come from the
    // death.
    engine::Time::SetTimeScale(0.6f);
    run->Death(false);
    Frames(1);
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(ActiveAt("Canvas/HUD/CashGroup"));
    EXPECT_FALSE(tutorial);
    EXPECT_EQ(At("Canvas/TutorialGroup"), nullptr);
}

struct AlignCase {
    const char* what;
    bool riding;
    float yaw;     // the ridden vehicle's heading, degrees
    float dx, dz;  // where the tutorial car stands, from the ridden vehicle
    bool aligned;
};

class TutorialCarAligned : public TutorialHud, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TutorialCarAligned, NeedsTheCarNearAheadAimedAtAndTheHeadingStraight) {
    const AlignCase& c = GetParam();
    // Plain objects replace the real vehicles, and no frame runs before CarAligned is asked, so
    // nothing can move them or overwrite the traffic fields. A null currentMounted stands for
    // being airborne.
    engine::SceneObject* ridden = engine::SceneObject::Create("TestRidden");
    ridden->transform().SetPosition({3.65f, 0, 1000});
    ridden->transform().SetRotation(engine::Quaternion::Euler(0, c.yaw, 0));
    engine::SceneObject* front = engine::SceneObject::Create("TestFront");
    front->transform().SetPosition({3.65f + c.dx, 0, 1000 + c.dz});
    traffic->currentMounted = c.riding ? &ridden->transform() : nullptr;
    traffic->tutorialCarInFront = &front->transform();
    EXPECT_EQ(tutorial->CarAligned(), c.aligned) << c.what;
}

// The aim point 18 ahead of the car: at 10 behind it, 28 ahead of the ridden vehicle.
float SideAtAim(float degrees) { return 28 * std::tan(degrees * engine::Mathf::Deg2Rad); }

// Most rows vary one condition. The side offset for 5 degrees is 28 tan 5, about 2.45, so 4.95 and
// 5.05 degrees fall on either side of it. The heading rows shift the car by the same angle as the
// yaw, which keeps it aimed at and leaves only the heading to decide. Seven to the side is only
// 12.2 away but 14 degrees off the aim.
INSTANTIATE_TEST_SUITE_P(
    Cases, TutorialCarAligned,
    ::testing::Values(AlignCase{"right behind it", true, 0, 0, 20, true}, AlignCase{"airborne", false, 0, 0, 20, false},
                      AlignCase{"twenty five away", true, 0, 0, 25, true},
                      AlignCase{"just over twenty five away", true, 0, 0, 25.01f, false},
                      AlignCase{"aimed just inside five degrees", true, 0, SideAtAim(4.95f), 10, true},
                      AlignCase{"aimed just outside five degrees", true, 0, SideAtAim(5.05f), 10, false},
                      AlignCase{"heading just inside four degrees", true, 3.95f, SideAtAim(3.95f), 10, true},
                      AlignCase{"heading just outside four degrees", true, 4.05f, SideAtAim(4.05f), 10, false},
                      AlignCase{"seven to the side", true, 0, 7, 10, false},
                      AlignCase{"a lane over", true, 0, 7.3f, 20, false}),
    [](const ::testing::TestParamInfo<AlignCase>& info) { return CaseName(info.param.what); });

TEST_F(TutorialHud, NoTutorialCarYetIsNotLinedUp) {
    // The player still rides a vehicle here, so the answer has to come from the empty car
    // reference.
    traffic->tutorialCarInFront.Reset();
    EXPECT_FALSE(tutorial->CarAligned());
}

class OrdinaryRun : public ShippedRun {};

TEST_F(OrdinaryRun, HasNoTutorialAndItsHudAndInputAreLeftAlone) {
    StartRun();
    EXPECT_FALSE(GameplayManager::inGameTutorial);
    EXPECT_EQ(At("Canvas/TutorialGroup"), nullptr);
    Script("press Canvas/HeadstartScreen/PlayButton");
    // Three seconds of play give a stray lesson time to hide the counter, block the input or raise
    // an event before the checks.
    engine::Engine::Get().RunSeconds(3.0f, kFrame);
    EXPECT_TRUE(ActiveAt("Canvas/HUD/CashGroup"));
    EXPECT_FALSE(GameplayManager::inputController->draggingDisabled);
    EXPECT_FALSE(GameplayManager::inputController->jumpDisabled);
    // Searching backwards from position 0 can match only at the start of the name, so npos means
    // that the name lacks the prefix.
    for (const std::string& name : AnalyticsCapture::Names())
        EXPECT_EQ(name.rfind("tutorial_ingame_", 0), std::string::npos);
}

}  // namespace
