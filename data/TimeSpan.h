#pragma once
// A length of time counted in 100-nanosecond ticks (the unit of the save file).
#include <chrono>
#include <cstdint>
#include <ratio>

using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;
