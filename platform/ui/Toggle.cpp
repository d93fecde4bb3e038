/*
 * Stores the switch state and announces its changes.
 */
#include "platform/ui/Toggle.h"

#include "platform/FieldVisitor.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    if (value == isOn_) return;
    isOn_ = value;
    // A handler that destroys the toggle keeps the subscribers from being called.
    if (CallHandler()) onValueChanged.Invoke(isOn_);
}

bool Toggle::Click() {
    if (!IsInteractable()) return false;
    SetIsOn(!isOn_);
    return true;
}

void Toggle::VisitFields(FieldVisitor& v) {
    Selectable::VisitFields(v);
    v.Field("isOn", isOn_);
}

}  // namespace engine
