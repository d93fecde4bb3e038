#pragma once
// The settings screen's switches (there is no value 0).
enum class SettingsToggleEnum : int {
    Music = 1,
    Sfx = 2,
    Tutorial = 3,
    Notification = 4,
};
