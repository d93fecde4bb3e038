/*
 * Reads the time and the UTC offset through two replaceable sources, falling back to the device,
 * and converts between local and UTC ticks with the offset of the moment of the call.
 */
#include "data/LocalClock.h"

#include <utility>

std::function<LocalDateTime()>& LocalClock::Source() {
    // Built on first use, so a source can be set even during static initialization.
    static std::function<LocalDateTime()> source;
    return source;
}

std::function<TimeSpan()>& LocalClock::OffsetSource() {
    static std::function<TimeSpan()> source;
    return source;
}

LocalDateTime LocalClock::Now() {
    const auto& source = Source();
    return source ? source() : LocalDateTime::Now();
}

void LocalClock::SetSource(std::function<LocalDateTime()> source) { Source() = std::move(source); }

TimeSpan LocalClock::UtcOffset() {
    const auto& source = OffsetSource();
    return source ? source() : LocalDateTime::CurrentUtcOffset();
}

void LocalClock::SetUtcOffsetSource(std::function<TimeSpan()> source) { OffsetSource() = std::move(source); }

// At an offset of two hours, local 12:00 becomes 10:00 UTC.
std::int64_t LocalClock::ToUtcTicks(LocalDateTime local) { return local.ticks - UtcOffset().count(); }

LocalDateTime LocalClock::FromUtcTicks(std::int64_t utcTicks) {
    return LocalDateTime{utcTicks + UtcOffset().count(), DateKind::Local};
}

std::chrono::system_clock::time_point LocalClock::ToSystemTime(LocalDateTime local) {
    const TimeSpan sinceEpoch(ToUtcTicks(local) - LocalDateTime::kUnixEpochTicks);
    // The system clock's own unit may differ from 100-nanosecond ticks, hence the cast.
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(sinceEpoch));
}
