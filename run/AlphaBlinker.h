#pragma once
// Blinks the alpha of its object's image, else its UI text, else its
// renderer's material colour, on the game clock (10 rad/s).
#include "platform/Color.h"
#include "platform/Component.h"

class AlphaBlinker : public engine::Component {
public:
    engine::Color startingColor;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    enum class Target { None, Image, Text, Renderer };
    Target target = Target::None;
};
