#pragma once
// The game's currencies. The value is also the index of the wallet account.
#include <array>
#include <string_view>

#include "data/EnumNames.h"

enum class CurrencyType : int {
    Standard = 0,
    Premium = 1,
    ClothingTop = 2,
    ClothingBottom = 3,
    ClothingAccessories = 4,
    Footwear = 5,
    CarParts = 6,
};

inline constexpr int kCurrencyTypeCount = 7;

inline constexpr std::array<std::string_view, kCurrencyTypeCount> kCurrencyTypeNames = {
    "Standard", "Premium", "ClothingTop", "ClothingBottom", "ClothingAccessories", "Footwear", "CarParts"};

// The value's name ("Standard", "CarParts"); empty for a value outside the enum.
inline std::string_view CurrencyTypeName(CurrencyType type) { return EnumValueName(kCurrencyTypeNames, type); }
