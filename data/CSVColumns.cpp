/*
 * Fills a map from table kind to title list once, at construction, and hands out copies of the
 * lists. For the cash-drop and clothing tables the positions in a list are the values of the
 * parser's Title enum, so a title that is inserted or moved here needs the same change there.
 */
#include "data/CSVColumns.h"

namespace {
// Builds 33 titles: four fixed ones, then UPn_ID at 4 + 3n (UP2_ID at 10) with its cost and reward
// behind it, Spawn1k to Spawn10k at 19 to 28, and the last four at 29 to 32.
std::vector<std::string> CarTitles() {
    std::vector<std::string> titles = {"UniqueID", "Name", "Rarity", "UnlockCost"};
    for (int n = 0; n < 5; ++n) {
        const std::string prefix = "UP" + std::to_string(n) + "_";
        titles.push_back(prefix + "ID");
        titles.push_back(prefix + "Cost");
        titles.push_back(prefix + "Reward");
    }
    for (int band = 1; band <= 10; ++band) titles.push_back("Spawn" + std::to_string(band) + "k");
    titles.insert(titles.end(), {"Capturability", "IncomePerVehicle", "RaceTimeDuration", "Limit"});
    return titles;
}

std::vector<std::string> ClothingTitles() { return {"UniqueID", "Name", "CostAmount", "CostCurrency"}; }
}  // namespace

CSVColumns::CSVColumns()
    : titlesSequencesList{
          {DataFileType::SportsCars, CarTitles()},
          {DataFileType::ClothingTops, ClothingTitles()},
          {DataFileType::ClothingBottom, ClothingTitles()},
          {DataFileType::ClothingAccessories, ClothingTitles()},
          {DataFileType::ClothingFootwear, ClothingTitles()},
          {DataFileType::Missions,
           {"UniqueID", "EventType", "DataType", "DataID", "Target", "Attempts", "SkipCostAmount", "SkipCostCurrency",
            "RewardAmount", "RewardCurrency", "Title", "Description"}},
          {DataFileType::CashDrops,
           {"Distance", "CashValue", "PileValue", "BagValue", "CashSpawnProbability", "PileSpawnProbability",
            "BagSpawnProbability", "SpawnMysteryCommon", "SpawnMysteryRare", "SpawnMysteryEpic"}},
      } {}

std::optional<std::vector<std::string>> CSVColumns::GetColumnTitlesFor(DataFileType type) const {
    const auto it = titlesSequencesList.find(type);
    if (it == titlesSequencesList.end()) return std::nullopt;
    return it->second;
}
