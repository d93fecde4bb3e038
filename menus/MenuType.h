#pragma once
// The menu scene's screens; the screen switcher opens every screen of the
// requested type (there is no value 7).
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
