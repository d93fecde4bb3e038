/*
 * Fixes the numbers of the collection states and upgrade ids.
 */
#pragma once
// Enumerations of the garage collections.
#include <array>
#include <string_view>

#include "data/EnumNames.h"

enum class CarStatus : int {
    Locked = 0,
    Unlocked = 1,
    Populated = 2,
};

enum class CarCollectionUpgradesIDs : int {
    CashMoney = 0,
    Velmoor = 1,
    OnTheRun = 2,
    Jump = 3,
    StickTheLanding = 4,
    TrustMe = 5,
    GTA = 6,
};

// The car-table parser accepts ids from 0 to this count minus 1, so it must grow with the enum.
inline constexpr int kCarCollectionUpgradesIDsCount = 7;

inline constexpr std::array<std::string_view, 3> kCarStatusNames = {"Locked", "Unlocked", "Populated"};

inline std::string_view CarStatusName(CarStatus status) { return EnumValueName(kCarStatusNames, status); }
