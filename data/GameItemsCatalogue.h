#pragma once
// Process-wide cache of the data tables. The first access to any list loads
// all seven tables; afterwards the cached lists (and their records, not copies)
// are handed out. A table that failed to load is an empty list; the cash-drop
// record is then one without lines. Main thread only.
#include <memory>
#include <vector>

#include "data/CashDropValues.h"
#include "data/ClothingItemData.h"
#include "data/Mission.h"
#include "data/SportsCarData.h"

class GameItemsCatalogue {
public:
    static std::vector<SportsCarDataPtr>& SportsCars();
    static std::vector<ClothingItemDataPtr>& ClothingTops();
    static std::vector<ClothingItemDataPtr>& ClothingBottoms();
    static std::vector<ClothingItemDataPtr>& ClothingAccessories();
    static std::vector<ClothingItemDataPtr>& ClothingFootwear();
    static std::vector<MissionPtr>& Missions();
    static CashDropValues& CashValues();

    // Loads the tables once; later calls do nothing.
    static void Initialize();
    // Forgets the cached tables so that the next access loads them anew (tests).
    static void ResetForTests();

private:
    static void LoadSportsCars();

    static std::vector<SportsCarDataPtr> allSportsCars;
    static std::vector<ClothingItemDataPtr> allClothingTops;
    static std::vector<ClothingItemDataPtr> allClothingBottoms;
    static std::vector<ClothingItemDataPtr> allClothingAccessories;
    static std::vector<ClothingItemDataPtr> allClothingFootwear;
    static std::vector<MissionPtr> allMissions;
    static std::vector<std::shared_ptr<CashDropValues>> cashDropValues;
    static bool isInitialized;
};
