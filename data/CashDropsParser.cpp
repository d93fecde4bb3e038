/*
 * Reads the whole table into parallel columns with one push to each column per line, so that index
 * i means the same line in all of them. A bad cell or distance throws, and the partly filled
 * record is dropped.
 */
#include "data/CashDropsParser.h"

#include "data/CashDropValues.h"

namespace {
// Positions in the CashDrops title list of CSVColumns; the order must stay the same as there.
enum Title : int {
    Distance = 0,
    CashValue,
    PileValue,
    BagValue,
    CashSpawnProbability,
    PileSpawnProbability,
    BagSpawnProbability,
    SpawnMysteryCommon,
    SpawnMysteryRare,
    SpawnMysteryEpic,
};
}  // namespace

std::vector<std::shared_ptr<IParsedObject>> CashDropsParser::ParseFileData(const FileData& data) {
    if (data.CSVHeight() < 2) Fail(data, -1, -1, "the table has no lines after its titles");
    auto values = std::make_shared<CashDropValues>();
    for (int y = 1; y < data.CSVHeight(); ++y) {
        const float distance = ReadFloat(data, Distance, y);
        // Band look-ups stop at the first larger distance, so distances must rise strictly: 0,
        // 100, 100 fails on the third.
        if (!values->distanceValues.empty() && !(distance > values->distanceValues.back())) {
            Fail(data, Distance, y, "the distance must be greater than the line before");
        }
        values->distanceValues.push_back(distance);
        values->cashValues.push_back(ReadInt(data, CashValue, y));
        values->pileValues.push_back(ReadInt(data, PileValue, y));
        values->bagValues.push_back(ReadInt(data, BagValue, y));
        values->cashProbabilities.push_back(ReadFloat(data, CashSpawnProbability, y));
        values->pileProbabilities.push_back(ReadFloat(data, PileSpawnProbability, y));
        values->bagProbabilities.push_back(ReadFloat(data, BagSpawnProbability, y));
        values->mysteryCommonSpawnProbability.push_back(ReadFloat(data, SpawnMysteryCommon, y));
        values->mysteryRareSpawnProbability.push_back(ReadFloat(data, SpawnMysteryRare, y));
        values->mysteryEpicSpawnProbability.push_back(ReadFloat(data, SpawnMysteryEpic, y));
    }
    return {values};
}
