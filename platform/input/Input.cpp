/*
 * Collects events in one State, `fed`, and shows readers another, `frame`. BeginFrame copies the
 * first over the second, then clears only the edges and events of `fed`, so the held flag and
 * position carry on until something changes them. The extra touch count sits outside both, so a
 * change to it is seen at once.
 */
#include "platform/input/Input.h"

#include <algorithm>

#include "platform/Screen.h"

namespace engine {
namespace {

struct State {
    bool held = false;
    bool pressed = false;
    bool released = false;
    bool back = false;
    Vector2 position;
    std::vector<Input::PointerEvent> events;
};

struct Inputs {
    State fed;    // since the last BeginFrame
    State frame;  // what this frame reads
    int extraTouches = 0;
};

Inputs& S() {
    static Inputs inputs;
    return inputs;
}

}  // namespace

void Input::FeedPointerDown(const Vector2& position) {
    State& f = S().fed;
    f.position = position;
    // A second down while held counts as a move, so there is no second press edge and Down and Up
    // events stay paired.
    if (f.held) {
        f.events.push_back({PointerEvent::Kind::Move, position});
        return;
    }
    f.held = true;
    f.pressed = true;
    f.events.push_back({PointerEvent::Kind::Down, position});
}

void Input::FeedPointerMove(const Vector2& position) {
    State& f = S().fed;
    f.position = position;
    f.events.push_back({PointerEvent::Kind::Move, position});
}

void Input::FeedPointerUp(const Vector2& position) {
    State& f = S().fed;
    f.position = position;
    // An up without a down still updates the position but makes no edge and no event.
    if (!f.held) return;
    f.held = false;
    f.released = true;
    f.events.push_back({PointerEvent::Kind::Up, position});
}

void Input::SetExtraTouches(int count) { S().extraTouches = std::max(0, count); }

void Input::FeedBackKey() { S().fed.back = true; }

void Input::BeginFrame() {
    State& f = S().fed;
    // The copy must come before the clearing, or the frame would never see an edge or an event.
    S().frame = f;
    f.pressed = f.released = f.back = false;
    f.events.clear();
}

void Input::Reset() { S() = Inputs{}; }

bool Input::PointerHeld() { return S().frame.held; }
bool Input::PointerPressed() { return S().frame.pressed; }
bool Input::PointerReleased() { return S().frame.released; }
Vector2 Input::PointerPosition() { return S().frame.position; }
int Input::TouchCount() { return (S().frame.held ? 1 : 0) + S().extraTouches; }
float Input::Dpi() { return Screen::dpi; }
bool Input::BackPressed() { return S().frame.back; }
const std::vector<Input::PointerEvent>& Input::FrameEvents() { return S().frame.events; }

}  // namespace engine
