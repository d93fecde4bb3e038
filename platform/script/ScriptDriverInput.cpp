/*
 * Feeds pointer, touch and back-key input to the engine for a driver script. Commands check their
 * words and the held state before they change anything, then feed the event and step, so that the
 * event is in place before the step begins. Hold, Drag and Release share pointer_ and held_ and
 * must come in that order; the second finger has only the flag secondHeld_. Press skips the
 * pointer and acts on the widget directly.
 */
#include <cmath>

#include "platform/Engine.h"
#include "platform/Screen.h"
#include "platform/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/script/ScriptDriver.h"
#include "platform/script/ScriptLine.h"
#include "platform/script/ScriptPaths.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiPress.h"

namespace engine {

namespace {
bool ReadPoint(const std::vector<std::string>& w, Vector2& at) {
    return w.size() == 3 && ScriptLine::ToFloat(w[1], at.x) && ScriptLine::ToFloat(w[2], at.y);
}
}  // namespace

std::string ScriptDriver::Press(const Words& w) {
    if (w.size() != 2) return "usage";
    SceneObject* o = FindPath(w[1]);
    if (!o) return ScriptPaths::NoObject(w[1]);
    Selectable* widget = o->GetComponent<Selectable>();
    if (!widget) return "no button or toggle at '" + w[1] + "'";
    std::string why;
    if (!CanPress(*widget, &why)) return "cannot press '" + w[1] + "': " + why;
    // Qualified because the member function of the same name hides the free one.
    if (!engine::Press(*widget)) return "cannot press '" + w[1] + "'";
    return "";
}

std::string ScriptDriver::Hold(const Words& w) {
    Vector2 at;
    if (!ReadPoint(w, at)) return "usage";
    if (held_) return "the pointer is already held";
    pointer_ = at;
    held_ = true;
    Input::FeedPointerDown(pointer_);
    Step(1);
    return "";
}

std::string ScriptDriver::Release(const Words& w) {
    if (w.size() != 1) return "usage";
    if (!held_) return "the pointer is not held";
    held_ = false;
    // The pointer goes up where the last Drag left it, or at the Hold point if there was none.
    Input::FeedPointerUp(pointer_);
    Step(1);
    return "";
}

std::string ScriptDriver::Drag(const Words& w) {
    Vector2 by;
    int steps = 10;
    if (w.size() < 3 || w.size() > 4 || !ScriptLine::ToFloat(w[1], by.x) || !ScriptLine::ToFloat(w[2], by.y))
        return "usage";
    // With no steps the loop below would not run, and the drag would silently do nothing.
    if (w.size() == 4 && (!ScriptLine::ToInt(w[3], steps) || steps < 1)) return "usage";
    if (!held_) return "drag needs a held pointer (hold X Y first)";
    Vector2 start = pointer_;
    for (int i = 1; i <= steps; ++i) {
        // Positions are measured from `start`, so rounding does not add up, and the last step has
        // t exactly 1. `drag 100 0 4` visits 25, 50, 75 and 100 to the right of the start.
        float t = static_cast<float>(i) / static_cast<float>(steps);
        pointer_ = {start.x + by.x * t, start.y + by.y * t};
        Input::FeedPointerMove(pointer_);
        RunFrame(i == steps);
    }
    return "";
}

// The input layer routes the primary pointer only; a second finger (its
// position checked, not fed) counts as a touch (Input::TouchCount), which is
// what the game's rules read.
std::string ScriptDriver::Hold2(const Words& w) {
    Vector2 at;
    if (!ReadPoint(w, at)) return "usage";
    if (secondHeld_) return "the second pointer is already held";
    secondHeld_ = true;
    Input::SetExtraTouches(1);
    Step(1);
    return "";
}

std::string ScriptDriver::Release2(const Words& w) {
    if (w.size() != 1) return "usage";
    if (!secondHeld_) return "the second pointer is not held";
    secondHeld_ = false;
    Input::SetExtraTouches(0);
    Step(1);
    return "";
}

std::string ScriptDriver::Back(const Words& w) {
    if (w.size() != 1) return "usage";
    Input::FeedBackKey();
    Step(1);
    return "";
}

std::string ScriptDriver::Dpi(const Words& w) {
    float dpi = 0;
    // ToFloat has already refused NaN and infinity, so only positive finite values get through.
    if (w.size() != 2 || !ScriptLine::ToFloat(w[1], dpi) || !(dpi > 0)) return "usage";
    Screen::dpi = dpi;
    return "";
}

}  // namespace engine
