#pragma once
// The grow-and-shrink of the menus that open from half size and close to
// nothing (shop, settings): each frame the scale moves a share of the way to
// its target, and within kSnapDistance it is put on the target.
#include "platform/Vector3.h"

namespace engine {
class Transform;
}

class ScreenScale {
public:
    static constexpr float kOpeningScale = 0.5f;
    static constexpr float kOpenRate = 15;   // share of the way per second while opening
    static constexpr float kCloseRate = 25;  // while closing
    static constexpr float kSnapDistance = 0.005f;

    // Moves the local scale towards `target` by rate x frame time (at most the
    // whole way); true once it has arrived.
    static bool Towards(engine::Transform& transform, const engine::Vector3& target, float rate);
};
