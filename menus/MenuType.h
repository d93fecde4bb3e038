#pragma once
// The menu scene's screens; the screen switcher opens every screen of the
// requested type (there is no value 7).
#include <array>
#include <string>
#include <string_view>

enum class MenuType : int {
    MainMenuScreen = 0,
    DeathScreen = 1,
    PauseScreen = 2,
    SettingsScreen = 3,
    GarageScreen = 4,
    GearScreen = 5,
    ShopScreen = 6,
    Leaderboard = 8,
    MysteryBoxScreen = 9,
    LoadingScreen = 10,
};

inline constexpr std::array<std::string_view, 11> kMenuTypeNames = {
    "MainMenuScreen", "DeathScreen",      "PauseScreen",  "SettingsScreen",
    "GarageScreen",   "GearScreen",       "ShopScreen",   "",
    "Leaderboard",    "MysteryBoxScreen", "LoadingScreen"};

// The value's name ("GarageScreen"); the decimal value for one without a name.
std::string MenuTypeName(MenuType type);
