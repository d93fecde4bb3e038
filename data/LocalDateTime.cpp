/*
 * Reads the wall clock as local ticks and packs a date with its kind into 64 bits and back.
 */
#include "data/LocalDateTime.h"

#include <chrono>
#include <ctime>

namespace {
TimeSpan UtcOffsetAt(std::chrono::system_clock::time_point at) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is in seconds east of UTC, daylight saving included.
    return std::chrono::duration_cast<TimeSpan>(std::chrono::seconds(local.tm_gmtoff));
}
}  // namespace

LocalDateTime LocalDateTime::Now() {
    // One reading serves both time and offset, so they cannot straddle an offset change.
    const auto now = std::chrono::system_clock::now();
    const auto sinceEpoch = std::chrono::duration_cast<TimeSpan>(now.time_since_epoch());
    return LocalDateTime{kUnixEpochTicks + sinceEpoch.count() + UtcOffsetAt(now).count()};
}

TimeSpan LocalDateTime::CurrentUtcOffset() { return UtcOffsetAt(std::chrono::system_clock::now()); }

namespace {
constexpr int kKindShift = 62;
// kMaxTicks is below 2^62, so valid ticks never reach the kind bits.
constexpr std::uint64_t kTicksMask = (1ULL << kKindShift) - 1;
}  // namespace

std::uint64_t LocalDateTime::SavedBits() const {
    return (static_cast<std::uint64_t>(ticks) & kTicksMask) | (static_cast<std::uint64_t>(kind) << kKindShift);
}

LocalDateTime LocalDateTime::FromSavedBits(std::uint64_t bits) {
    return LocalDateTime{static_cast<std::int64_t>(bits & kTicksMask), static_cast<DateKind>(bits >> kKindShift)};
}
