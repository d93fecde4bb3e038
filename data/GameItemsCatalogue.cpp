/*
 * Loads the tables into static lists on first use and hands out references to them. Each accessor
 * calls Initialize, which returns at once when the flag is set. The flag is set even if a table
 * came back empty, so a failed table is not read again until ResetForTests.
 */
#include "data/GameItemsCatalogue.h"

#include "data/DiskDataReader.h"

std::vector<SportsCarDataPtr> GameItemsCatalogue::allSportsCars;
std::vector<ClothingItemDataPtr> GameItemsCatalogue::allClothingTops;
std::vector<ClothingItemDataPtr> GameItemsCatalogue::allClothingBottoms;
std::vector<ClothingItemDataPtr> GameItemsCatalogue::allClothingAccessories;
std::vector<ClothingItemDataPtr> GameItemsCatalogue::allClothingFootwear;
std::vector<MissionPtr> GameItemsCatalogue::allMissions;
std::vector<std::shared_ptr<CashDropValues>> GameItemsCatalogue::cashDropValues;
bool GameItemsCatalogue::isInitialized = false;

void GameItemsCatalogue::Initialize() {
    if (isInitialized) return;
    LoadSportsCars();
    allClothingTops = DiskDataReader::GetFileData<ClothingItemData>(DataFileType::ClothingTops);
    allClothingBottoms = DiskDataReader::GetFileData<ClothingItemData>(DataFileType::ClothingBottom);
    allClothingAccessories = DiskDataReader::GetFileData<ClothingItemData>(DataFileType::ClothingAccessories);
    allClothingFootwear = DiskDataReader::GetFileData<ClothingItemData>(DataFileType::ClothingFootwear);
    allMissions = DiskDataReader::GetFileData<Mission>(DataFileType::Missions);
    cashDropValues = DiskDataReader::GetFileData<CashDropValues>(DataFileType::CashDrops);
    // Set only after all loads, so code that runs during loading must not call an accessor: it
    // would start Initialize again.
    isInitialized = true;
}

void GameItemsCatalogue::LoadSportsCars() {
    allSportsCars = DiskDataReader::GetFileData<SportsCarData>(DataFileType::SportsCars);
}

// The lists are emptied in place: references to them stay valid, but one from CashValues may be
// left without its record.
void GameItemsCatalogue::ResetForTests() {
    allSportsCars.clear();
    allClothingTops.clear();
    allClothingBottoms.clear();
    allClothingAccessories.clear();
    allClothingFootwear.clear();
    allMissions.clear();
    cashDropValues.clear();
    isInitialized = false;
}

std::vector<SportsCarDataPtr>& GameItemsCatalogue::SportsCars() {
    Initialize();
    // The cached list itself, so a change made by one caller is seen by all.
    return allSportsCars;
}

std::vector<ClothingItemDataPtr>& GameItemsCatalogue::ClothingTops() {
    Initialize();
    return allClothingTops;
}

std::vector<ClothingItemDataPtr>& GameItemsCatalogue::ClothingBottoms() {
    Initialize();
    return allClothingBottoms;
}

std::vector<ClothingItemDataPtr>& GameItemsCatalogue::ClothingAccessories() {
    Initialize();
    return allClothingAccessories;
}

std::vector<ClothingItemDataPtr>& GameItemsCatalogue::ClothingFootwear() {
    Initialize();
    return allClothingFootwear;
}

std::vector<MissionPtr>& GameItemsCatalogue::Missions() {
    Initialize();
    return allMissions;
}

CashDropValues& GameItemsCatalogue::CashValues() {
    Initialize();
    // Static, so the returned reference stays valid. It is shared by all calls, and ResetForTests
    // does not clear it.
    static CashDropValues withoutLines;
    // Only the first record of the table is used.
    if (cashDropValues.empty() || !cashDropValues.front()) return withoutLines;
    return *cashDropValues.front();
}
