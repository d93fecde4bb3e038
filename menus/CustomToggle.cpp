/*
 * Brings a settings toggle in line with the stored profile when it is enabled, and swaps its two
 * images when it changes.
 */
#include "menus/CustomToggle.h"

#include "data/PlayerProfile.h"
#include "platform/DebugLog.h"
#include "platform/SceneObject.h"

void CustomToggle::VisitFields(engine::FieldVisitor& v) {
    v.Field("trueImage", trueImage);
    v.Field("falseImage", falseImage);
    v.Field("settingsToggleEnum", settingsToggleEnum);
}

void CustomToggle::OnEnable() {
    toggle.Reset(GetComponent<engine::Toggle>());
    if (!toggle) return;
    switch (settingsToggleEnum) {
        case SettingsToggleEnum::Music: toggle->SetIsOn(PlayerProfile::GetMusicEnabled() != 0); break;
        case SettingsToggleEnum::Sfx: toggle->SetIsOn(PlayerProfile::GetSFXEnabled() != 0); break;
        // The stored value means "seen" while the switch means "show it", so the two are opposite:
        // stored 0 turns the switch on. OnToggle turns it round the same way when storing.
        case SettingsToggleEnum::Tutorial: toggle->SetIsOn(PlayerProfile::GetHasSeenTutorial() == 0); break;
        case SettingsToggleEnum::Notification: break;
    }
}

void CustomToggle::OnToggle() {
    // A missing toggle widget counts as off.
    const bool on = toggle && toggle->isOn();
    engine::DebugLog::Info(std::string("DEBUG: toggle ") + (on ? "on" : "off"));
    if (trueImage) trueImage->sceneObject().SetActive(on);
    if (falseImage) falseImage->sceneObject().SetActive(!on);
    if (settingsToggleEnum == SettingsToggleEnum::Tutorial) PlayerProfile::SetHasSeenTutorial(on ? 0 : 1);
}
