#pragma once
// Turns the pointer into user-interface events. Down selects the widget
// under the pointer (see UiSystem::PressTargetOf) and the drag target; moving
// dragThreshold pixels while held begins a drag (which cancels the press of
// a widget other than the drag target), later moves drag, Up ends the drag
// and clicks the pressed widget when the pointer is still over it.
// Handlers run inside these calls; they may change or destroy anything.
#include <vector>

#include "platform/Vector2.h"
#include "platform/input/Input.h"

namespace engine {

class Selectable;

class PointerDispatcher {
public:
    static inline float dragThreshold = 10;  // pixels

    // The input phase: when the frame has pointer events, updates the layout,
    // then handles them in order. A frame without any leaves the layout to
    // the drawing.
    static void ProcessFrame(const std::vector<Input::PointerEvent>& events);

    static void PointerDown(const Vector2& screen);
    static void PointerMove(const Vector2& screen);
    static void PointerUp(const Vector2& screen);
    // Down and up at one point, after a layout update; true when an
    // interactable widget took the click.
    static bool Click(const Vector2& screen);

    static bool Dragging();
    static void Reset();
};

}  // namespace engine
