#include "data/LocalClock.h"

#include <utility>

std::function<LocalDateTime()>& LocalClock::Source() {
    static std::function<LocalDateTime()> source;
    return source;
}

LocalDateTime LocalClock::Now() {
    const auto& source = Source();
    return source ? source() : LocalDateTime::Now();
}

void LocalClock::SetSource(std::function<LocalDateTime()> source) { Source() = std::move(source); }
