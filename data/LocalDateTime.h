#pragma once
// A date and time on the device's local clock, counted in 100-nanosecond ticks
// since 0001-01-01 00:00 (the unit of the save file), with the kind the
// platform's dates carry. Dates the game makes are local; a date read from a
// save file keeps the kind it was written with, so it is written back as it
// was read. Differences between dates use the ticks alone, whatever the kinds.
#include <cstdint>

#include "data/TimeSpan.h"

// The kind of a date: the top two bits of a saved date.
enum class DateKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2, LocalAmbiguous = 3 };

struct LocalDateTime {
    // Ticks from 0001-01-01 to 1970-01-01.
    static constexpr std::int64_t kUnixEpochTicks = 621355968000000000LL;
    // The last tick of 9999-12-31, the largest date.
    static constexpr std::int64_t kMaxTicks = 3155378975999999999LL;

    std::int64_t ticks = 0;
    DateKind kind = DateKind::Local;

    // The smallest date, of no kind.
    static LocalDateTime MinValue() { return LocalDateTime{0, DateKind::Unspecified}; }
    // The current local time (wall clock shifted by the local UTC offset).
    static LocalDateTime Now();
    // The device's current offset of local time from UTC.
    static TimeSpan CurrentUtcOffset();

    // The 64 bits of a saved date: the ticks in the low 62, the kind in the top two.
    std::uint64_t SavedBits() const;
    static LocalDateTime FromSavedBits(std::uint64_t bits);

    friend TimeSpan operator-(LocalDateTime a, LocalDateTime b) { return TimeSpan(a.ticks - b.ticks); }
    friend bool operator==(LocalDateTime a, LocalDateTime b) = default;
};
