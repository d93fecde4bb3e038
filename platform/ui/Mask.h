#pragma once
// Clips the drawing of everything below its object to its rectangle, and the
// pointer with it: a widget outside the rectangle cannot be pressed.
#include "platform/Component.h"

namespace engine {

class Mask : public Component {};

}  // namespace engine
