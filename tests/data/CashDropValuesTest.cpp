/*
 * Checks the lookups of CashDropValues by distance, against a small table built in code. The line
 * that applies is the last one whose distance has been reached, and the expected numbers are
 * worked out from that line's index. Two edges are treated apart: distances below the first line,
 * and a table without lines.
 */
#include <gtest/gtest.h>

#include "data/CashDropValues.h"

namespace {

// Lines at the given distances; line i has cash value 10 + i, pile chance
// 35, mystery odds common 60, rare 10 + i, epic 30.
CashDropValues TableAt(const std::vector<float>& distances) {
    CashDropValues t;
    // Each pass adds one entry to every column, because the columns are parallel vectors in which
    // one index stands for one line.
    for (std::size_t i = 0; i < distances.size(); ++i) {
        const int n = static_cast<int>(i);
        t.distanceValues.push_back(distances[i]);
        t.cashValues.push_back(10 + n);
        t.pileValues.push_back(100 + n);
        t.bagValues.push_back(1000 + n);
        t.cashProbabilities.push_back(90);
        t.pileProbabilities.push_back(35);
        t.bagProbabilities.push_back(5.0f + static_cast<float>(n));
        t.mysteryCommonSpawnProbability.push_back(60);
        t.mysteryRareSpawnProbability.push_back(10.0f + static_cast<float>(n));
        t.mysteryEpicSpawnProbability.push_back(30);
    }
    return t;
}

struct BandCase {
    float distance;
    int band;  // -1: below the first line
};

class CashBands : public ::testing::TestWithParam<BandCase> {};

TEST_P(CashBands, LastLineReachedGivesTheValues) {
    const CashDropValues table = TableAt({100, 1000, 2500});
    const BandCase c = GetParam();
    const int valueBand = c.band < 0 ? 0 : c.band;
    EXPECT_EQ(table.GetCashValueForDistance(c.distance), 10 + valueBand);
    EXPECT_EQ(table.GetCashPileValueForDistance(c.distance), 100 + valueBand);
    EXPECT_EQ(table.GetCashBagValueForDistance(c.distance), 1000 + valueBand);
    // Chances are stored in percent and returned as fractions, so 35 gives 0.35. The mystery odds
    // further down are returned unscaled.
    EXPECT_FLOAT_EQ(table.GetCashPileProbabilityForDistance(c.distance), 0.35f);
    EXPECT_FLOAT_EQ(table.GetCashBagProbabilityForDistance(c.distance), (5.0f + static_cast<float>(valueBand)) * 0.01f);
    const engine::Vector3 odds = table.GetMysteryBoxSpawnProbabilities(c.distance);
    if (c.band < 0) {
        EXPECT_EQ(odds.x + odds.y + odds.z, 0.0f) << "no mystery boxes below the first line";
    } else {
        EXPECT_FLOAT_EQ(odds.x, 60);                                  // common
        EXPECT_FLOAT_EQ(odds.y, 30);                                  // epic
        EXPECT_FLOAT_EQ(odds.z, 10.0f + static_cast<float>(c.band));  // rare
    }
}

// The lines lie at 100, 1000 and 2500, and a line counts from exactly its distance: 999.9 still
// gives band 0 with cash value 10, while 1000 gives band 1 with 11. Past the last line its band
// stays in force, so 10000 gives 12.
INSTANTIATE_TEST_SUITE_P(Distances, CashBands,
                         ::testing::Values(BandCase{50, -1}, BandCase{100, 0}, BandCase{999.9f, 0}, BandCase{1000, 1},
                                           BandCase{2499, 1}, BandCase{10000, 2}, BandCase{-5, -1}));

TEST(CashDropValues, TableWithoutLinesGivesNothing) {
    const CashDropValues empty;
    EXPECT_EQ(empty.GetCashValueForDistance(500), 0);
    EXPECT_EQ(empty.GetCashBagValueForDistance(0), 0);
    EXPECT_EQ(empty.GetCashPileProbabilityForDistance(500), 0.0f);
    const engine::Vector3 odds = empty.GetMysteryBoxSpawnProbabilities(500);
    EXPECT_EQ(odds.x + odds.y + odds.z, 0.0f);
}

}  // namespace
