/*
 * Fires one randomly numbered animator trigger at creation; the + 1 is there because Range
 * excludes its upper bound.
 */
#include "run/BarrierAnimation.h"

#include <string>

#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/render/Animator.h"

void BarrierAnimation::OnCreate() {
    myAnimator.Reset(GetComponent<engine::Animator>());
    if (engine::Animator* animator = myAnimator.Get())
        animator->SetTrigger("hit" + std::to_string(engine::Random::Range(1, kHitAnimations + 1)));
}
