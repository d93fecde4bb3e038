#pragma once
// The kinds of data table read from text resources.

enum class DataFileType : int {
    SportsCars = 2,
    ClothingTops = 3,
    ClothingBottom = 4,
    ClothingAccessories = 5,
    ClothingFootwear = 6,
    Missions = 7,
    CashDrops = 8,
};
