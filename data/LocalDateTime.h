#pragma once
// A date and time on the device's local clock, counted in 100-nanosecond ticks
// since 0001-01-01 00:00 (the unit of the save file). The default value is the
// smallest date.
#include <cstdint>

#include "data/TimeSpan.h"

struct LocalDateTime {
    std::int64_t ticks = 0;

    static LocalDateTime MinValue() { return LocalDateTime{}; }
    // The current local time (wall clock shifted by the local UTC offset).
    static LocalDateTime Now();

    friend TimeSpan operator-(LocalDateTime a, LocalDateTime b) { return TimeSpan(a.ticks - b.ticks); }
    friend bool operator==(LocalDateTime a, LocalDateTime b) = default;
};
