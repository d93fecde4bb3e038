/*
 * Turns raw 64-bit Mersenne Twister draws into integers, floats and points, and owns the two
 * process-wide streams. Each stream's results depend on the order and number of earlier draws from
 * it.
 */
#include "platform/Random.h"

namespace engine {

namespace {
constexpr std::uint64_t kDefaultSeed = 20260101u;
// Keeps the cosmetic stream apart from the game's for the same seed.
constexpr std::uint64_t kCosmeticSeedMix = 0x9E3779B97F4A7C15ull;
}  // namespace

int RandomStream::Range(int minInclusive, int maxExclusive) {
    // Returns without drawing, so an empty range leaves the stream where it was.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first because the span can exceed an int: from -2147483648 to 2147483647 it is
    // 4294967295.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(engine_() % span));
}

float RandomStream::Value() {
    // 24 random bits over 2^24 - 1 so both 0 and 1 can come out.
    std::uint64_t bits = engine_() >> 40;
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
}

float RandomStream::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

Vector3 RandomStream::InsideUnitSphere() {
    for (;;) {
        // Points in the cube's corners are thrown away and redrawn, so one call takes three draws
        // or a larger multiple of three.
        Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

RandomStream& Random::Game() {
    static RandomStream stream(kDefaultSeed);
    return stream;
}

RandomStream& Random::Cosmetic() {
    static RandomStream stream(kDefaultSeed ^ kCosmeticSeedMix);
    return stream;
}

void Random::InitState(std::uint64_t seed) {
    Game().Seed(seed);
    Cosmetic().Seed(seed ^ kCosmeticSeedMix);
}

}  // namespace engine
