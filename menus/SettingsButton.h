#pragma once
// One switch of the settings screen as a pair of buttons, one shown: onButton
// while the setting is on, offButton while it is off. A press flips the
// stored preference (PlayerProfile) and the shown button follows; music and
// sound effects take effect at once and are reported to analytics, and
// switching the reminders off cancels the scheduled notifications. The
// tutorial switch is on while "HasSeenTutorial" is 0. A stored value other
// than 0 or 1 shows on; a press then leaves it (music and sound effects are
// set from it again). Main loop only; SettingsButtonCallback is bound to the
// switch's buttons.
#include "menus/SettingsToggleEnum.h"
#include "platform/Component.h"
#include "platform/FieldVisitor.h"

class SettingsButton : public engine::Component {
public:
    SettingsToggleEnum settingsToggleEnum = SettingsToggleEnum::Music;
    engine::ObjectRef<engine::SceneObject> onButton;
    engine::ObjectRef<engine::SceneObject> offButton;
    bool isOn = true;

    void VisitFields(engine::FieldVisitor& v) override;

    void SettingsButtonCallback();

protected:
    void OnCreate() override;

private:
    void Show(bool on);
    static int Stored(SettingsToggleEnum setting);
    static void Store(SettingsToggleEnum setting, int value);
    // Music and sound effects: the audio follows the stored value, and a flip is reported.
    static void Apply(SettingsToggleEnum setting, int value, bool flipped);
};
