#pragma once
// Random idle animations of a character or object: every kDrawInterval
// seconds of game time a draw of 1 to 100 sets one of the animator triggers
// "Idle4" (26 to 50), "Idle3" (51 to 75) or "Idle5" (76 to 100), or none
// (1 to 25). The draws only change how things look: they come from the
// cosmetic stream, so time spent in the menus never shifts a run's rolls.
// Main loop only.
#include "platform/Component.h"
#include "platform/Ref.h"

#include "platform/render/Animator.h"

class IdleAnimationController : public engine::Component {
public:
    static constexpr float kDrawInterval = 3.5f;

    float timePassed = 0;
    engine::Ref<engine::Animator> animator;  // of its own object, taken when created

    // The trigger a draw of 1..100 sets; null for none.
    static const char* TriggerFor(int draw);

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
};
