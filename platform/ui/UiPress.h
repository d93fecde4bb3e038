#pragma once
// Pressing widgets as a player would (the script driver, tests): a widget
// can be pressed when it is live and interactable, lies under a live canvas,
// has area on the screen (not scaled to zero), shows some part on the screen
// inside every Mask above it, and the pointer at the centre of that part
// reaches it (nothing drawn later that receives the pointer covers it).
#include <string>

#include "platform/Vector2.h"

namespace engine {

class Selectable;

// The screen point a press would use; false with the reason in why (if given).
bool PressPoint(const Selectable& widget, Vector2* screen, std::string* why);
bool CanPress(const Selectable& widget, std::string* why);
// Clicks the widget through the pointer dispatcher (selection included) when
// it can be pressed; false, doing nothing, otherwise.
bool Press(Selectable& widget);

}  // namespace engine
