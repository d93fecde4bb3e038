#pragma once
// The cash-drop table: parallel columns, entry i belonging to the distance band
// that begins at distanceValues[i]. Look-ups on a table without lines give 0.
#include <optional>
#include <vector>

#include "data/IParsedObject.h"
#include "platform/Vector3.h"

class CashDropValues : public IParsedObject {
public:
    std::vector<float> distanceValues;
    std::vector<int> cashValues;
    std::vector<int> pileValues;
    std::vector<int> bagValues;
    std::vector<float> cashProbabilities;
    std::vector<float> pileProbabilities;
    std::vector<float> bagProbabilities;
    std::vector<float> mysteryCommonSpawnProbability;
    std::vector<float> mysteryRareSpawnProbability;
    std::vector<float> mysteryEpicSpawnProbability;

    int GetCashValueForDistance(float distance) const;
    int GetCashPileValueForDistance(float distance) const;
    int GetCashBagValueForDistance(float distance) const;
    // Chances between 0 and 1.
    float GetCashPileProbabilityForDistance(float distance) const;
    float GetCashBagProbabilityForDistance(float distance) const;
    // x common, y epic, z rare, in percent; all 0 below the first band.
    engine::Vector3 GetMysteryBoxSpawnProbabilities(float distance) const;

private:
    // The last line whose distance is at most d; nothing below the first line.
    std::optional<std::size_t> ReachedBand(float distance) const;
    // ReachedBand, falling back to line 0; nothing only for a table without lines.
    std::optional<std::size_t> ValueBand(float distance) const;
};
