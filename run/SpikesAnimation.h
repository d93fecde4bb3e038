#pragma once
// A spike strip's teeth, folded at placement: once the player is within 100 m
// they unfold (the object's scale eases to one) and, once unfolded, the
// strip's warning, the sibling object "Alert", is hidden.
#include "platform/Component.h"

class SpikesAnimation : public engine::Component {
public:
    static constexpr float kUnfoldAhead = 100;
    static constexpr float kUnfoldRate = 7;
    static constexpr float kUnfoldedScale = 0.99f;

    bool animationStarted = false;

protected:
    void OnUpdate() override;
};
