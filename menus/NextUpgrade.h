#pragma once
// The upgrade level a collection's next purchase buys. The tile's badge and
// the garage's tutorial lesson both ask for it.
#include <cstddef>

#include "data/SportsCarData.h"

// The index of a collection's last level: five levels, 0 to 4.
inline constexpr int kTopUpgradeLevel = 4;

// The level after the last one bought; null once the top level is bought
// (or when the car table lists fewer levels).
inline const CarCollectionUpgrade* NextUpgradeOf(const SportsCarData& car) {
    const int next = car.currentLevel + 1;
    if (car.currentLevel >= kTopUpgradeLevel || next < 0 || next >= static_cast<int>(car.upgrades.size()))
        return nullptr;
    return car.upgrades[static_cast<std::size_t>(next)].get();
}
