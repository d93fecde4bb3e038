/*
 * Defines the clothing categories and item statuses with fixed numbers, and gives the name of a
 * category.
 */
#pragma once
// Enumerations of the clothing items.
#include <array>
#include <string_view>

#include "data/EnumNames.h"

enum class CostumeItemTypes : int {
    Accessories = 0,
    Top = 1,
    Bottom = 2,
    Shoes = 3,
};

enum class ClothingItemStatus : int {
    Locked = 0,
    Unlocked = 1,
    Equipped = 2,
};

// Entry i names the category of value i, so the order must follow the enum: Shoes is 3.
inline constexpr std::array<std::string_view, 4> kCostumeItemTypesNames = {"Accessories", "Top", "Bottom", "Shoes"};

inline std::string_view CostumeItemTypesName(CostumeItemTypes type) {
    return EnumValueName(kCostumeItemTypesNames, type);
}
