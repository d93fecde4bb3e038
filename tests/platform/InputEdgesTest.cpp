/*
 * Feeds pointer and key events between frames and checks what the input state shows after each
 * frame. Fed events wait until the engine's frame runs the installed input hook, which turns them
 * into held, pressed and released flags for that one frame. Input, screen and engine state is
 * shared by the whole process, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/InputHook.h"

using namespace engine;

namespace {

class InputEdges : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Get().Reset();
        Input::Reset();
        InstallInputHook();
    }
    void TearDown() override {
        Engine::Get().Reset();
        Input::Reset();
        // One test changes the density, and it is a plain shared value, so it is put back here.
        Screen::dpi = 160;
    }
    static void Frame() { Engine::Get().Frame(1.0f / 30.0f); }
};

struct Expect {
    bool held, pressed, released;
};

void Check(const Expect& e, int frame) {
    EXPECT_EQ(Input::PointerHeld(), e.held) << "frame " << frame;
    EXPECT_EQ(Input::PointerPressed(), e.pressed) << "frame " << frame;
    EXPECT_EQ(Input::PointerReleased(), e.released) << "frame " << frame;
}

TEST_F(InputEdges, EdgesLastOneFrame) {
    Frame();
    Check({false, false, false}, 0);
    Input::FeedPointerDown({10, 20});
    Frame();
    Check({true, true, false}, 1);
    EXPECT_EQ(Input::TouchCount(), 1);
    Input::FeedPointerMove({40, 25});
    Frame();
    Check({true, false, false}, 2);
    EXPECT_EQ(Input::PointerPosition(), (Vector2{40, 25}));
    Input::FeedPointerUp({45, 25});
    Frame();
    Check({false, false, true}, 3);
    EXPECT_EQ(Input::TouchCount(), 0);
    Frame();
    Check({false, false, false}, 4);
    EXPECT_EQ(Input::PointerPosition(), (Vector2{45, 25}));  // the last position stays
}

TEST_F(InputEdges, TapBetweenTwoFramesGivesBothEdges) {
    Input::FeedPointerDown({5, 5});
    Input::FeedPointerUp({5, 5});
    Frame();
    // Both events fall into one frame: the two edges are reported together, while held shows the
    // state after the last event, which is up.
    Check({false, true, true}, 1);
    ASSERT_EQ(Input::FrameEvents().size(), 2u);
    EXPECT_EQ(Input::FrameEvents()[0].kind, Input::PointerEvent::Kind::Down);
    Frame();
    Check({false, false, false}, 2);
    EXPECT_TRUE(Input::FrameEvents().empty());
}

TEST_F(InputEdges, BackKeyTouchesAndDensity) {
    Input::FeedBackKey();
    EXPECT_FALSE(Input::BackPressed());  // not before the frame's input phase
    Frame();
    EXPECT_TRUE(Input::BackPressed());
    Frame();
    EXPECT_FALSE(Input::BackPressed());
    Input::FeedPointerDown({1, 1});
    Input::SetExtraTouches(1);
    Frame();
    // One pointer that is down plus one extra touch makes two.
    EXPECT_EQ(Input::TouchCount(), 2);
    Screen::dpi = 440;
    EXPECT_EQ(Input::Dpi(), 440);
}

TEST_F(InputEdges, HookChainsTheOneBefore) {
    int calls = 0;
    Engine::Get().Reset();
    // Must be set before InstallInputHook, which has to find it there to chain it. Assigned
    // afterwards, it would replace the input hook and no press would be seen.
    Engine::Get().inputHook = [&] { ++calls; };
    InstallInputHook();
    Input::FeedPointerDown({1, 1});
    Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Input::PointerPressed());
}

}  // namespace
