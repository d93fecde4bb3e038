/*
 * Answers look-ups by finding the band a distance falls in and reading that entry of the wanted
 * column. Cash amounts and pile and bag chances use the first band for shorter distances, while
 * mystery box chances are 0 there.
 */
#include "data/CashDropValues.h"

namespace {
// No band, or a column too short for it, gives T{}, which is 0 for these columns.
template <class T> T EntryOf(const std::vector<T>& column, std::optional<std::size_t> band) {
    return (band && *band < column.size()) ? column[*band] : T{};
}
}  // namespace

std::optional<std::size_t> CashDropValues::ReachedBand(float distance) const {
    std::optional<std::size_t> band;
    // Stops at the first larger distance, so the column must ascend: with 0, 100, 250 a distance
    // of 120 gives band 1.
    for (std::size_t i = 0; i < distanceValues.size() && !(distanceValues[i] > distance); ++i) band = i;
    return band;
}

std::optional<std::size_t> CashDropValues::ValueBand(float distance) const {
    if (distanceValues.empty()) return std::nullopt;
    return ReachedBand(distance).value_or(0);
}

int CashDropValues::GetCashValueForDistance(float distance) const { return EntryOf(cashValues, ValueBand(distance)); }

int CashDropValues::GetCashPileValueForDistance(float distance) const {
    return EntryOf(pileValues, ValueBand(distance));
}

int CashDropValues::GetCashBagValueForDistance(float distance) const { return EntryOf(bagValues, ValueBand(distance)); }

float CashDropValues::GetCashPileProbabilityForDistance(float distance) const {
    // The column holds percent, so 25 becomes 0.25.
    return EntryOf(pileProbabilities, ValueBand(distance)) * 0.01f;
}

float CashDropValues::GetCashBagProbabilityForDistance(float distance) const {
    return EntryOf(bagProbabilities, ValueBand(distance)) * 0.01f;
}

engine::Vector3 CashDropValues::GetMysteryBoxSpawnProbabilities(float distance) const {
    const auto band = ReachedBand(distance);
    return {EntryOf(mysteryCommonSpawnProbability, band), EntryOf(mysteryEpicSpawnProbability, band),
            EntryOf(mysteryRareSpawnProbability, band)};
}
