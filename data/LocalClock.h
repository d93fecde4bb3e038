#pragma once
// The device's local clock as the game reads it (the garage's income timers).
// Tests replace the source; an empty source is the device clock.
#include <functional>

#include "data/LocalDateTime.h"

class LocalClock {
public:
    static LocalDateTime Now();
    static void SetSource(std::function<LocalDateTime()> source);

private:
    static std::function<LocalDateTime()>& Source();
};
