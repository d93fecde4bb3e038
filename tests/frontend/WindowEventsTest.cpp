/*
 * Feeds hand-made SDL events to a WindowEvents and checks what comes out on the engine's side.
 * Pointer and back-key results are read from the static Input state after Input::BeginFrame, which
 * has to follow the events. Application events take another path: the engine calls
 * AppEventRecorder, which appends a word to the running test's `events` through g_events.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "app/frontend/WindowEvents.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"

using namespace engine;

namespace {

// Links the recorder, which AddComponent builds without arguments, to the fixture's list. The
// callbacks use it unchecked, so it is set before the recorder is created and cleared after the
// engine reset.
std::vector<std::string>* g_events = nullptr;

class AppEventRecorder : public Component {
protected:
    void OnApplicationPause(bool p) override { g_events->push_back(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { g_events->push_back(f ? "focus" : "blur"); }
    void OnApplicationQuit() override { g_events->push_back("quit"); }
};

class WindowEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Get().Reset();
        Input::Reset();
        g_events = &events;
        SceneObject::Create("App")->AddComponent<AppEventRecorder>();
    }
    void TearDown() override {
        Engine::Get().Reset();
        Input::Reset();
        g_events = nullptr;
    }
    static SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event Key(SDL_Keycode key, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.repeat = repeat ? 1 : 0;
        return e;
    }
    static SDL_Event Window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }
    frontend::WindowEvents feeder;
    std::vector<std::string> events;
};

TEST_F(WindowEventsTest, LeftMouseButtonIsTheFingerInDrawablePixels) {
    feeder.SetPixelScale(2, 2);
    EXPECT_TRUE(feeder.Handle(Button(SDL_MOUSEBUTTONDOWN, 10, 20)));
    Input::BeginFrame();
    EXPECT_TRUE(Input::PointerPressed());
    EXPECT_TRUE(Input::PointerHeld());
    // Window position (10, 20) times the scale of 2 gives (20, 40).
    EXPECT_EQ(Input::PointerPosition(), Vector2(20, 40));

    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 30;
    move.motion.y = 5;
    feeder.Handle(move);
    feeder.Handle(Button(SDL_MOUSEBUTTONDOWN, 30, 5, SDL_BUTTON_RIGHT));  // other buttons are not the finger
    // The right button went down at the finger's own position, so a wrongly accepted button would
    // show as a new press here.
    Input::BeginFrame();
    EXPECT_EQ(Input::PointerPosition(), Vector2(60, 10));
    EXPECT_FALSE(Input::PointerPressed());

    feeder.Handle(Button(SDL_MOUSEBUTTONUP, 30, 5));
    Input::BeginFrame();
    EXPECT_TRUE(Input::PointerReleased());
    EXPECT_FALSE(Input::PointerHeld());
}

TEST_F(WindowEventsTest, EscapeAndBackspaceAreTheBackKey) {
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_BACKSPACE}) {
        feeder.Handle(Key(key));
        Input::BeginFrame();
        EXPECT_TRUE(Input::BackPressed()) << key;
    }
    feeder.Handle(Key(SDLK_ESCAPE, true));  // auto-repeat is not a new press
    feeder.Handle(Key(SDLK_a));
    // This frame also shows that the Backspace press from the loop lasted a single frame.
    Input::BeginFrame();
    EXPECT_FALSE(Input::BackPressed());
}

// No BeginFrame is needed, as the callbacks have run by the time the list is compared. Losing
// focus alone gives "blur" without "pause", and the doubled minimize gives one "pause". Handle
// answers false to the quit event.
TEST_F(WindowEventsTest, WindowChangesAreApplicationEvents) {
    feeder.Handle(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    feeder.Handle(Window(SDL_WINDOWEVENT_MINIMIZED));
    feeder.Handle(Window(SDL_WINDOWEVENT_MINIMIZED));
    feeder.Handle(Window(SDL_WINDOWEVENT_RESTORED));
    feeder.Handle(Window(SDL_WINDOWEVENT_RESTORED));  // already restored: no second resume
    feeder.Handle(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(feeder.Handle(quit));
    EXPECT_EQ(events, (std::vector<std::string>{"blur", "pause", "resume", "focus", "quit"}));
}

// No button-up event is sent, so the release has to come from the focus loss itself.
TEST_F(WindowEventsTest, LosingFocusWhileHeldReleasesThePointer) {
    feeder.Handle(Button(SDL_MOUSEBUTTONDOWN, 10, 10));
    Input::BeginFrame();
    feeder.Handle(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    Input::BeginFrame();
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_TRUE(Input::PointerReleased());
}

}  // namespace
