/*
 * Links an on/off pair of buttons to one stored preference, chosen by settingsToggleEnum. Stored
 * and Store map the setting to its PlayerProfile entry, Show updates the visible button, and Apply
 * passes music and sound changes to the audio and analytics. OnCreate shows the stored state
 * without applying it; a press runs the whole path from reading to storing, showing and taking
 * effect.
 */
#include "menus/SettingsButton.h"

#include <string>

#include "data/PlayerProfile.h"
#include "platform/DebugLog.h"
#include "platform/ObjectRefs.h"
#include "run/AudioManager.h"
#include "services/AnalyticsManager.h"
#include "services/CustomAnalyticsEvent.h"
#include "services/LocalNotificationManager.h"

using engine::ObjectRefs;

void SettingsButton::VisitFields(engine::FieldVisitor& v) {
    v.Field("settingsToggleEnum", settingsToggleEnum);
    v.Field("onButton", onButton);
    v.Field("offButton", offButton);
}

// The return after the switch is reached only by a value outside the four settings, and reads as
// 0.
int SettingsButton::Stored(SettingsToggleEnum setting) {
    switch (setting) {
        case SettingsToggleEnum::Music: return PlayerProfile::GetMusicEnabled();
        case SettingsToggleEnum::Sfx: return PlayerProfile::GetSFXEnabled();
        case SettingsToggleEnum::Tutorial: return PlayerProfile::GetHasSeenTutorial();
        case SettingsToggleEnum::Notification: return PlayerProfile::GetCanSeenNotification();
    }
    return 0;
}

void SettingsButton::Store(SettingsToggleEnum setting, int value) {
    switch (setting) {
        case SettingsToggleEnum::Music: PlayerProfile::SetMusicEnabled(value); break;
        case SettingsToggleEnum::Sfx: PlayerProfile::SetSFXEnabled(value); break;
        case SettingsToggleEnum::Tutorial: PlayerProfile::SetHasSeenTutorial(value); break;
        case SettingsToggleEnum::Notification: PlayerProfile::SetCanSeenNotification(value); break;
    }
}

void SettingsButton::Show(bool on) {
    isOn = on;
    ObjectRefs::SetActive(onButton, on);
    ObjectRefs::SetActive(offButton, !on);
}

// Starts as on and turns off only for the exact off value, so a stored 5 stays on. For the
// tutorial a stored 1 means off; for the other settings 0 does.
void SettingsButton::OnCreate() {
    Show(true);
    const int stored = Stored(settingsToggleEnum);
    // The tutorial is on while it has not been seen (0); the others are on at 1.
    const int offValue = settingsToggleEnum == SettingsToggleEnum::Tutorial ? 1 : 0;
    if (stored == offValue) Show(false);
}

// Any setting other than Music is treated as sound effects, so only Music and Sfx may be passed.
// The audio is set on every call, while analytics hears only of a real flip.
void SettingsButton::Apply(SettingsToggleEnum setting, int value, bool flipped) {
    const bool music = setting == SettingsToggleEnum::Music;
    if (AudioManager* audio = AudioManager::instance) {
        if (music) audio->SetMusicActive(value);
        else audio->SetSoundEffectsActive(value);
    }
    if (!flipped || !AnalyticsManager::instance) return;
    AnalyticsManager::instance->LogCustomEvent(
        ToString(music ? CustomAnalyticsEvent::music_toggle : CustomAnalyticsEvent::sfx_toggle),
        {{"state", std::string(value == 1 ? "true" : "false")}});
}

void SettingsButton::SettingsButtonCallback() {
    const int stored = Stored(settingsToggleEnum);
    const bool flips = stored == 0 || stored == 1;
    // 1 - stored swaps 0 and 1. Any other number is kept, as the subtraction would turn 5 into -4.
    const int now = flips ? 1 - stored : stored;
    switch (settingsToggleEnum) {
        case SettingsToggleEnum::Music:
        case SettingsToggleEnum::Sfx:
            if (flips) {
                Store(settingsToggleEnum, now);
                Show(now == 1);
            }
            // Outside the flip check on purpose: an unusual stored value is still handed to the
            // audio, just not reported as a flip.
            Apply(settingsToggleEnum, now, flips);
            break;
        case SettingsToggleEnum::Tutorial:
            if (!flips) return;
            Store(settingsToggleEnum, now);
            // Reversed compared with the other settings, because the stored value says the
            // tutorial has been seen: going from 1 to 0 shows the switch as on.
            Show(now == 0);
            break;
        case SettingsToggleEnum::Notification:
            if (!flips) return;
            Store(settingsToggleEnum, now);
            Show(now == 1);
            engine::DebugLog::Info("DEBUG: reminders switched to " + std::to_string(now));
            // Only switching off acts on the notifications; switching back on stores the
            // preference and schedules nothing here.
            if (now == 0 && LocalNotificationManager::instance)
                LocalNotificationManager::instance->CancelAllNotifications();
            break;
    }
}
