#pragma once
// The engine's seeded sources of random numbers. Game code draws only from
// here, so a run replays exactly for the same seed.
#include <cstdint>
#include <random>

#include "platform/Vector3.h"

namespace engine {

// One seeded stream of draws, by the rules of Random below.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : engine_(seed) {}
    void Seed(std::uint64_t seed) { engine_.seed(seed); }

    int Range(int minInclusive, int maxExclusive);
    float Range(float minInclusive, float maxInclusive);
    float Value();
    Vector3 InsideUnitSphere();

private:
    std::mt19937_64 engine_;
};

class Random {
public:
    // Seeds the game's stream and the cosmetic one.
    static void InitState(std::uint64_t seed);
    // Integer in [minInclusive, maxExclusive); returns min when the range is empty.
    static int Range(int minInclusive, int maxExclusive) { return Game().Range(minInclusive, maxExclusive); }
    // Float in [min, max], both bounds included.
    static float Range(float minInclusive, float maxInclusive) { return Game().Range(minInclusive, maxInclusive); }
    // Float in [0, 1].
    static float Value() { return Game().Value(); }
    static Vector3 InsideUnitSphere() { return Game().InsideUnitSphere(); }

    // Draws that change only how something looks (a picture's shake, a puff of
    // smoke) and never what happens: a stream of their own, so that they do not
    // shift the game's rolls and a seed replays the same run whatever the menus
    // showed before it.
    static RandomStream& Cosmetic();

private:
    static RandomStream& Game();
};

}  // namespace engine
