#pragma once
// An on/off switch. A click flips isOn. Every change of isOn through SetIsOn
// calls the handler named in `handler` (with the toggle's object), then the
// onValueChanged subscribers with the new value; values read from a scene
// file and SetIsOnWithoutNotify call nobody.
#include "platform/Event.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable {
public:
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value) { isOn_ = value; }

    bool Click() override;

    void VisitFields(FieldVisitor& v) override;

private:
    bool isOn_ = true;
};

}  // namespace engine
