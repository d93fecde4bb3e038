#pragma once
// The engine's one seeded random source. Game code draws only from here, so a
// run replays exactly for the same seed.
#include <cstdint>
#include <random>

#include "platform/Vector3.h"

namespace engine {

class Random {
public:
    static void InitState(std::uint64_t seed);
    // Integer in [minInclusive, maxExclusive); returns min when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [min, max], both bounds included.
    static float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    static float Value();
    static Vector3 InsideUnitSphere();

private:
    static std::mt19937_64& Engine();
};

}  // namespace engine
