#pragma once
// The red lane marker of a back-sliding police car: once its car calls Init
// it gives its renderer a material of its own and pulses that colour between
// a faint red and clear on the game clock, about every 1.26 s. Removed by its
// car.
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace engine {
class Renderer;
}

class RedLane : public engine::Component {
public:
    static constexpr float kPulseRate = 5;  // radians per second of the game clock

    engine::Color alphaColor{1, 0, 0, 0};
    engine::Color redColor{1, 0, 0, 0.25f};

    void Init();

protected:
    void OnUpdate() override;

private:
    // The renderer whose own material pulses; none until Init.
    engine::Ref<engine::Renderer> myRenderer;
};
