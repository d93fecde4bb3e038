/*
 * Lists the rewarded-video placements and turns each into its text through a table parallel to the
 * enum.
 */
#pragma once
// Rewarded-video placements; the name is the placement text sent to the
// advertising service.
#include <array>
#include <string_view>

#include "data/EnumNames.h"

enum class AdLocation : int {
    CashDoubler = 0,
    SkipMission = 1,
    PTC = 2,
    MysteryBoxDoubler = 3,
    GarageRepair = 4,
    Repairs = 5,
    MainMenu = 6,
    DeathMenu = 7,
    None = 8,
};

// Stands in the order of the enum's values: PTC is 2 and its text is the third entry. A new
// placement needs its text at the matching position and a larger array size.
inline constexpr std::array<std::string_view, 9> kAdLocationNames = {"CashDoubler",       "SkipMission",  "PTC",
                                                                     "MysteryBoxDoubler", "GarageRepair", "Repairs",
                                                                     "MainMenu",          "DeathMenu",    "None"};

inline std::string_view AdLocationName(AdLocation location) { return EnumValueName(kAdLocationNames, location); }
