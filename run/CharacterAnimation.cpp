/*
 * Forwards jump, land, death and revive to the animator as named triggers; without an animator,
 * triggers are dropped.
 */
#include "run/CharacterAnimation.h"

#include "platform/render/Animator.h"

void CharacterAnimation::SetAnimator(engine::Animator* animator) {
    myAnimator = animator;
    if (myAnimator) myAnimator->controller = animController;
}

void CharacterAnimation::Trigger(const char* name) {
    if (myAnimator) myAnimator->SetTrigger(name);
}

void CharacterAnimation::Jump() {
    landTriggered = false;
    Trigger("Jump");
}

void CharacterAnimation::Land() {
    // Jump clears this flag, so repeated landings between two jumps fire one trigger.
    if (landTriggered) return;
    Trigger("Land");
    landTriggered = true;
}

void CharacterAnimation::Death() { Trigger("Death"); }

void CharacterAnimation::Revive() {
    // A death trigger still pending could otherwise play after the revive.
    if (myAnimator) myAnimator->ResetTrigger("Death");
    Trigger("Revive");
}
