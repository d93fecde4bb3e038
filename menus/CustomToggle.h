#pragma once
// A settings switch built on the toggle widget of its own object: each time it
// is enabled it shows the stored music, sound-effects or tutorial setting
// (the reminders switch is left as it stands); a change of the toggle shows
// trueImage or falseImage and, for the tutorial, stores "HasSeenTutorial"
// (0 while on). The other settings are stored by SettingsButton.
// Main loop only; OnToggle is bound to the toggle.
#include "menus/SettingsToggleEnum.h"
#include "platform/Component.h"
#include "platform/FieldVisitor.h"
#include "platform/Ref.h"
#include "platform/ui/Toggle.h"

class CustomToggle : public engine::Component {
public:
    engine::ObjectRef<engine::Transform> trueImage;
    engine::ObjectRef<engine::Transform> falseImage;
    SettingsToggleEnum settingsToggleEnum = SettingsToggleEnum::Music;
    engine::Ref<engine::Toggle> toggle;  // taken from the own object when enabled

    void VisitFields(engine::FieldVisitor& v) override;

    void OnToggle();

protected:
    void OnEnable() override;
};
