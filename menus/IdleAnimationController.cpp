/*
 * Adds up time on each physics step and, once past the interval, lets one random draw pick the
 * animator trigger to set, if any.
 */
#include "menus/IdleAnimationController.h"

#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/render/Animator.h"

void IdleAnimationController::OnCreate() { animator.Reset(GetComponent<engine::Animator>()); }

const char* IdleAnimationController::TriggerFor(int draw) {
    if (draw > 75) return "Idle5";
    if (draw > 50) return "Idle3";
    if (draw > 25) return "Idle4";
    return nullptr;
}

void IdleAnimationController::OnPhysicsStep() {
    timePassed += engine::Time::DeltaTime();
    if (timePassed <= kDrawInterval) return;
    if (const char* trigger = TriggerFor(engine::Random::Cosmetic().Range(1, 101)))
        if (animator) animator->SetTrigger(trigger);
    // Reset after empty draws too, so each draw waits a full interval.
    timePassed = 0;
}
