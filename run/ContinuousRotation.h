#pragma once
// Turns its object about its own z axis by 100 degrees per second of game time.
#include "platform/Component.h"

class ContinuousRotation : public engine::Component {
public:
    static constexpr float kDegreesPerSecond = 100;

protected:
    void OnUpdate() override;
};
