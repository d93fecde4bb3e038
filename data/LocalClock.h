#pragma once
// The device's local clock as the game reads it (the garage's income timers,
// the main menu's free rewards, the reminder's due time), and the device's
// current offset from UTC, which turns a local time into UTC and back.
// Tests replace either source; an empty source is the device's.
#include <chrono>
#include <cstdint>
#include <functional>

#include "data/LocalDateTime.h"

class LocalClock {
public:
    static LocalDateTime Now();
    static void SetSource(std::function<LocalDateTime()> source);

    static TimeSpan UtcOffset();
    static void SetUtcOffsetSource(std::function<TimeSpan()> source);

    // A local time as ticks of UTC, and back, with the current offset.
    static std::int64_t ToUtcTicks(LocalDateTime local);
    static LocalDateTime FromUtcTicks(std::int64_t utcTicks);
    // A local time as a point of the system clock.
    static std::chrono::system_clock::time_point ToSystemTime(LocalDateTime local);

private:
    static std::function<LocalDateTime()>& Source();
    static std::function<TimeSpan()>& OffsetSource();
};
