#pragma once
// Int arithmetic that stops at the ends of the int range instead of wrapping:
// counters and amounts read from a save file may already stand at the top.
#include <algorithm>
#include <cstdint>
#include <limits>

// The int nearest to a wide value.
inline int SaturatedInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// a + b, held within the int range.
inline int SaturatingAdd(int a, int b) { return SaturatedInt(static_cast<std::int64_t>(a) + b); }
