#pragma once
// A broken barrier's pieces: at creation its animator plays one of the three
// hit animations, "hit1", "hit2" or "hit3", each equally likely.
#include "platform/Component.h"
#include "platform/Ref.h"

namespace engine {
class Animator;
}

class BarrierAnimation : public engine::Component {
public:
    static constexpr int kHitAnimations = 3;

    engine::Ref<engine::Animator> myAnimator;

protected:
    void OnCreate() override;
};
