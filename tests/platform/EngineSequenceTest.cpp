/*
 * Steps the engine by hand and checks on which frame each kind of sequence wait resumes, and what
 * ends a sequence. The coroutines under test append a text to one shared vector as they pass each
 * wait, so order, frame numbers and times can be compared as plain strings. The engine is a single
 * shared instance, so the fixture resets it before it creates the component and once more after
 * the test. Nothing moves between calls to Frame, RunFrames or RunSeconds, apart from the part of
 * a sequence that runs inside StartSequence itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Time.h"

using namespace engine;

namespace {

class Runner : public Component {
public:
    std::vector<std::string> steps;
    bool flag = false;

    Sequence Waits() {
        steps.push_back("begin");
        co_await NextFrame{};
        steps.push_back("frame@" + std::to_string(Time::FrameCount()));
        co_await EndOfFrame{};
        steps.push_back("end@" + std::to_string(Time::FrameCount()));
        // The lambda reads flag through this, so a change made by the test between frames is seen
        // at the next check.
        co_await WaitUntil{[this] { return flag; }};
        steps.push_back("until");
        // Waiting on another sequence runs it as part of this one: "inner" is recorded in the same
        // frame as "until", and "after-inner" in the same frame as "inner-done".
        co_await Inner();
        steps.push_back("after-inner");
    }
    Sequence Inner() {
        steps.push_back("inner");
        co_await NextFrame{};
        steps.push_back("inner-done");
    }
    // Waits in game time but records real time, which lets a test measure how far the time scale
    // stretched the wait.
    Sequence GameWait(float s) {
        co_await WaitSeconds{s};
        steps.push_back("game@" + std::to_string(Time::RealTime()));
    }
    Sequence RealWait(float s) {
        co_await WaitRealSeconds{s};
        steps.push_back("real@" + std::to_string(Time::RealTime()));
    }
    // The tag is taken by value because a coroutine keeps its own copy of such a parameter. A
    // reference to the caller's temporary string would dangle by the first resume.
    Sequence Forever(std::string tag) {
        for (;;) {
            co_await NextFrame{};
            steps.push_back(tag);
        }
    }
};

class EngineSequenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Get().Reset();
        runner = SceneObject::Create("Runner")->AddComponent<Runner>();
    }
    void TearDown() override { Engine::Get().Reset(); }
    Runner* runner = nullptr;
};

TEST_F(EngineSequenceTest, StartRunsAtOnceThenEveryWaitKind) {
    runner->StartSequence(runner->Waits(), "Waits");
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"begin"})) << "eager start up to the first wait";
    Engine::Get().Frame(0.02f);  // frame 1: NextFrame resumes, then EndOfFrame at the end of the same frame
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"begin", "frame@1", "end@1"}));
    Engine::Get().RunFrames(3, 0.02f);
    EXPECT_EQ(runner->steps.size(), 3u) << "the condition is still false";
    runner->flag = true;
    Engine::Get().Frame(0.02f);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"begin", "frame@1", "end@1", "until", "inner"}));
    Engine::Get().Frame(0.02f);
    EXPECT_EQ(runner->steps.back(), "after-inner");
    EXPECT_FALSE(runner->IsSequenceRunning("Waits"));
}

TEST_F(EngineSequenceTest, GameTimeStretchesUnderTimeScaleWhileRealTimeDoesNot) {
    Time::SetTimeScale(0.55f);
    runner->StartSequence(runner->GameWait(1.1f), "g");  // 1.1 s of game time = 2.0 s real at 0.55
    runner->StartSequence(runner->RealWait(1.1f), "r");
    // Three seconds covers the longer wait of 2.0 s. A wait can only end on a frame, so it may be
    // up to 0.01 s late, which the tolerance of 0.011 allows for.
    Engine::Get().RunSeconds(3.0f, 0.01f);
    ASSERT_EQ(runner->steps.size(), 2u);
    // The real wait was started second but ends first, at 1.1 s against 2.0 s. Both prefixes have
    // five characters, so substr(5) leaves just the number.
    EXPECT_EQ(runner->steps[0].substr(0, 5), "real@");
    EXPECT_NEAR(std::stod(runner->steps[0].substr(5)), 1.1, 0.011);
    EXPECT_EQ(runner->steps[1].substr(0, 5), "game@");
    EXPECT_NEAR(std::stod(runner->steps[1].substr(5)), 2.0, 0.011);
}

TEST_F(EngineSequenceTest, TimeScaleZeroFreezesGameWaitsOnly) {
    Time::SetTimeScale(0);
    runner->StartSequence(runner->GameWait(0.1f));
    runner->StartSequence(runner->RealWait(0.1f));
    // Thirty frames make 0.6 s of real time, six times the wait, yet no game time passes.
    Engine::Get().RunFrames(30, 0.02f);
    ASSERT_EQ(runner->steps.size(), 1u);
    EXPECT_EQ(runner->steps[0].substr(0, 5), "real@");
}

TEST_F(EngineSequenceTest, StopByNameEndsEverySequenceOfThatName) {
    runner->StartSequence(runner->Forever("a"), "Loop");
    // A name need not be unique: both loops run side by side, which gives three entries after one
    // frame, and one stop ends the two.
    runner->StartSequence(runner->Forever("a"), "Loop");
    runner->StartSequence(runner->Forever("b"), "Other");
    Engine::Get().Frame(0.02f);
    EXPECT_EQ(runner->steps.size(), 3u);
    runner->StopSequence("Loop");
    EXPECT_FALSE(runner->IsSequenceRunning("Loop"));
    EXPECT_TRUE(runner->IsSequenceRunning("Other"));
    runner->steps.clear();
    Engine::Get().Frame(0.02f);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"b"}));
    runner->StopAllSequences();
    runner->steps.clear();
    Engine::Get().Frame(0.02f);
    EXPECT_TRUE(runner->steps.empty());
}

TEST_F(EngineSequenceTest, DeactivationEndsSequencesButDisablingDoesNot) {
    runner->StartSequence(runner->Forever("x"), "Loop");
    runner->SetEnabled(false);
    Engine::Get().Frame(0.02f);
    EXPECT_EQ(runner->steps.size(), 1u) << "a disabled component's sequences go on";
    runner->sceneObject().SetActive(false);
    EXPECT_FALSE(runner->IsSequenceRunning("Loop"));
    runner->sceneObject().SetActive(true);
    Engine::Get().Frame(0.02f);
    // Still the single entry from before: activating the object again does not bring the ended
    // sequence back.
    EXPECT_EQ(runner->steps.size(), 1u);
}

TEST_F(EngineSequenceTest, SequenceEndsWithItsOwner) {
    runner->StartSequence(runner->Forever("x"), "Loop");
    SceneObject::Destroy(&runner->sceneObject());
    Engine::Get().RunFrames(3, 0.02f);
    // Asks the engine for a Runner instead of using the runner pointer, whose object has been
    // destroyed by now.
    EXPECT_EQ(Engine::Get().FindObjectOfType<Runner>(), nullptr);
}

}  // namespace
