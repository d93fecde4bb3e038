#include "data/LocalDateTime.h"

#include <chrono>
#include <ctime>

namespace {
// Ticks from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochTicks = 621355968000000000LL;
}  // namespace

LocalDateTime LocalDateTime::Now() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceEpoch = std::chrono::duration_cast<TimeSpan>(now.time_since_epoch());
    const auto offset = std::chrono::duration_cast<TimeSpan>(std::chrono::seconds(local.tm_gmtoff));
    return LocalDateTime{kUnixEpochTicks + sinceEpoch.count() + offset.count()};
}

namespace {
constexpr int kKindShift = 62;
constexpr std::uint64_t kTicksMask = (1ULL << kKindShift) - 1;
}  // namespace

std::uint64_t LocalDateTime::SavedBits() const {
    return (static_cast<std::uint64_t>(ticks) & kTicksMask) | (static_cast<std::uint64_t>(kind) << kKindShift);
}

LocalDateTime LocalDateTime::FromSavedBits(std::uint64_t bits) {
    return LocalDateTime{static_cast<std::int64_t>(bits & kTicksMask), static_cast<DateKind>(bits >> kKindShift)};
}
