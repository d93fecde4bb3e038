#pragma once
// The rarity groups of the garage list, in the order the list shows them. A
// collection stores its rarity as the text of the value.
#include <array>

enum class CarRarity : int { Common = 0, Rare = 1, VeryRare = 2, Epic = 3 };

inline constexpr int kCarRarityCount = 4;

// The string-table key of each group's name, by rarity.
inline constexpr std::array<const char*, kCarRarityCount> kCarRarityNameKeys = {
    "Garage_Rarity_Common", "Garage_Rarity_Rare", "Garage_Rarity_VeryRare", "Garage_Rarity_Epic"};

inline bool IsCarRarity(int rarity) { return rarity >= 0 && rarity < kCarRarityCount; }
