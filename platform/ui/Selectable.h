#pragma once
// Base of the widgets the pointer presses (buttons, toggles). A selectable
// takes the press when the pointer lands on one of its graphics (or of its
// children's) and nothing drawn later that receives the pointer covers it.
// It acts only while interactable, enabled and on an active object.
#include <string>

#include "platform/Component.h"

namespace engine {

class Selectable : public Component {
public:
    bool interactable = true;
    // The registered handler a click (button) or a change (toggle) calls; may be empty.
    std::string handler;

    bool IsInteractable() const { return interactable && IsLive(); }

    // What a completed press (pointer down and up on it) does; false when
    // the widget could not act.
    virtual bool Click() = 0;

    void VisitFields(FieldVisitor& v) override;

protected:
    // Calls `handler` with this object (an unknown name is logged); false
    // when the call destroyed this widget.
    bool CallHandler();
};

}  // namespace engine
