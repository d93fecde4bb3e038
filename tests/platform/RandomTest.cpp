/*
 * Checks the engine's static random generator by seeding it with InitState and then asserting on
 * the ranges of the draws or on their replay. The game stream (Value, Range, InsideUnitSphere) and
 * the Cosmetic stream both restart from InitState, but drawing from one must not advance the
 * other.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/Random.h"

using namespace engine;

TEST(RandomTest, IntegerRangeExcludesItsUpperBound) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        int v = Random::Range(1, 101);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 100);
        seen.insert(v);
    }
    // With 5000 draws over 100 values, the chance of missing a given one is 0.99^5000, about
    // 1.5e-22, so the full set can be demanded.
    EXPECT_EQ(seen.size(), 100u);
    EXPECT_EQ(Random::Range(3, 3), 3) << "an empty range gives its lower bound";
    EXPECT_EQ(Random::Range(-2, -1), -2);
}

TEST(RandomTest, FloatRangeAndValueIncludeBothBounds) {
    Random::InitState(11);
    float lo = 1, hi = 0;
    for (int i = 0; i < 200000; ++i) {
        float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        float r = Random::Range(-2.5f, 2.5f);
        ASSERT_GE(r, -2.5f);
        ASSERT_LE(r, 2.5f);
    }
    // About 20 of 200000 draws should land within 1e-4 of each end, so the extremes can be checked
    // without waiting for an exact 0 or 1.
    EXPECT_LT(lo, 1e-4f);
    EXPECT_GT(hi, 1 - 1e-4f);
    EXPECT_EQ(Random::Range(4.0f, 4.0f), 4.0f);
}

TEST(RandomTest, UnitSphereAndSeedReplay) {
    Random::InitState(3);
    for (int i = 0; i < 1000; ++i) ASSERT_LE(Random::InsideUnitSphere().SqrMagnitude(), 1.0f);
    Random::InitState(42);
    int a = Random::Range(0, 1000000);
    float b = Random::Value();
    Random::InitState(42);
    EXPECT_EQ(Random::Range(0, 1000000), a);
    EXPECT_EQ(Random::Value(), b);
}

TEST(RandomTest, CosmeticDrawsReplayWithTheSeedAndLeaveTheGamesStreamAlone) {
    Random::InitState(42);
    const float first = Random::Value();
    const int second = Random::Range(0, 1000000);

    Random::InitState(42);
    std::vector<float> looks;
    // These draws fall between the seed and the first game draw, which must still match the
    // undisturbed run above.
    for (int i = 0; i < 50; ++i) looks.push_back(Random::Cosmetic().Range(3.0f, 9.0f));
    EXPECT_EQ(Random::Value(), first);
    for (int i = 0; i < 50; ++i) Random::Cosmetic().Range(0, 10);
    EXPECT_EQ(Random::Range(0, 1000000), second);

    Random::InitState(42);
    for (float look : looks) EXPECT_EQ(Random::Cosmetic().Range(3.0f, 9.0f), look);
    Random::InitState(42);
    EXPECT_NE(Random::Cosmetic().Value(), first) << "the two streams differ for one seed";
}
