#pragma once
// Turns the character's moments into triggers of the skin's animator: jump,
// land (once per jump), death and revive. Does nothing per frame.
#include <string>

#include "platform/Component.h"
#include "platform/FieldVisitor.h"

namespace engine {
class Animator;
}

class CharacterAnimation : public engine::Component {
public:
    std::string animController;
    engine::Animator* myAnimator = nullptr;
    bool landTriggered = false;

    void VisitFields(engine::FieldVisitor& v) override { v.Field("animController", animController); }

    void SetAnimator(engine::Animator* animator);
    void Jump();
    void Land();
    void Death();
    void Revive();

private:
    void Trigger(const char* name);
};
