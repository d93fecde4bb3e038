/*
 * Turns the car table into collection records, reading columns by fixed index and passing values
 * that break a rule to Fail. Row 0 holds the titles; every later row gives one record, in table
 * order. Progress fields keep their defaults, since the garage merges only table values into saved
 * records.
 */
#include "data/SportsCarsParser.h"

#include <cmath>

#include "data/SportsCarData.h"

namespace {
// Indices of the expected titles (the title list of the car table).
enum Title : int {
    UniqueID = 0,
    Name,
    Rarity,
    UnlockCost,
    UpgradesFirst = 4,  // UP0_ID, UP0_Cost, UP0_Reward, ... UP4_Reward
    SpawnFirst = 19,    // Spawn1k ... Spawn10k
    Capturability = 29,
    IncomePerVehicle,
    RaceTimeDuration,
    Limit,
};
// Title is laid out for these counts: 4 + 5 * 3 = 19 and 19 + 10 = 29. Changing either means
// moving the indices after it.
constexpr int kUpgradeLevels = 5;
constexpr int kDistanceBands = 10;
}  // namespace

std::vector<std::shared_ptr<IParsedObject>> SportsCarsParser::ParseFileData(const FileData& data) {
    std::vector<std::shared_ptr<IParsedObject>> records;
    for (int y = 1; y < data.CSVHeight(); ++y) {
        auto car = std::make_shared<SportsCarData>();
        car->uid = ReadInt(data, UniqueID, y);
        // A default garage numbers its records by row index, so an id out of place would tie
        // progress to the wrong row.
        if (car->uid != y - 1) {
            Fail(data, UniqueID, y,
                 "the id " + std::to_string(car->uid) + " must equal the record's position " + std::to_string(y - 1));
        }
        car->name = ReadText(data, Name, y);
        car->rarity = ReadText(data, Rarity, y);
        // The record keeps the text, and GetRarity would read a bad one as 0, so it is checked
        // here.
        if (!ParseInt(car->rarity)) Fail(data, Rarity, y, "\"" + car->rarity + "\" is not a whole number");
        car->unlockCost = MakeCost(ReadInt(data, UnlockCost, y), CurrencyType::Standard);
        for (int n = 0; n < kUpgradeLevels; ++n) {
            // Each level takes three columns: level 2 reads its id, cost and reward from 10, 11
            // and 12.
            const int k = UpgradesFirst + 3 * n;
            auto level = std::make_shared<CarCollectionUpgrade>();
            level->id = ReadIntInRange(data, k, y, 0, kCarCollectionUpgradesIDsCount - 1);
            level->cost = MakeCost(ReadInt(data, k + 1, y), CurrencyType::CarParts);
            level->reward = ReadFloat(data, k + 2, y);
            car->upgrades.push_back(std::move(level));
        }
        for (int band = 0; band < kDistanceBands; ++band)
            car->spawnWeightages.push_back(ReadInt(data, SpawnFirst + band, y));
        // One column serves all the bands, so its value is repeated ten times.
        car->capturabilityWeightages.assign(kDistanceBands, ReadFloat(data, Capturability, y));
        car->IncomePerVehicle = MakeCost(ReadInt(data, IncomePerVehicle, y), CurrencyType::Standard);
        const double seconds = ReadDouble(data, RaceTimeDuration, y);
        if (seconds <= 0) Fail(data, RaceTimeDuration, y, "the race duration must be above 0 seconds");
        // Rounded to whole milliseconds: 1.5 seconds becomes 1500 ms.
        car->raceDuration = std::chrono::milliseconds(std::llround(seconds * 1000.0));
        car->collectionCountLimit = ReadInt(data, Limit, y);
        records.push_back(std::move(car));
    }
    return records;
}
