#pragma once
// Holder of the live missions manager and statistics, built at the end of
// start-up from the current game state. Both accessors return nullptr before
// Initialize.
#include <memory>

#include "data/MissionsManager.h"
#include "data/StatsManager.h"

class ProgressManager {
public:
    static void Initialize();

    static const MissionsManagerPtr& MissionsManager() { return missionsManager; }
    static const StatsManagerPtr& Stats() { return statsManager; }
    static float TotalDistanceToNextSportsCar() { return totalDistanceToNextSportsCar; }

    // Drops both live objects (tests).
    static void ResetForTests();

private:
    static inline MissionsManagerPtr missionsManager;
    static inline StatsManagerPtr statsManager;
    static inline float totalDistanceToNextSportsCar = 500;
};
