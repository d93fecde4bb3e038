// GameplayManager: the road pattern scheduler (the modes in run/PatternMode.h).
#include "run/GameplayManager.h"

namespace {
constexpr float kTutorialExtraTrafficDistance = 700;
constexpr float kTutorialTrafficLookAhead = 1500;
constexpr float kTrafficEndMargin = 5;
constexpr float kAfterObstaclesDistance = 150;
constexpr float kRoadblockDistance = 20;
}  // namespace

// Enters a mode and sets currentPatternDistance, the z at which it ends. Traffic measures from the
// player's position, while the other modes handled here add to the previous end, so an overshoot
// doesn't build up: a roadblock entered at z 1003 after an end of 1000 still ends at 1020.
void GameplayManager::SetPatternMode(PatternMode mode) {
    currentMode = mode;
    const float z = GetPlayerPositionZ();
    switch (mode) {
        case PatternMode::Traffic:
            currentPatternDistance = z + vehiclesModeDistance + (tutorialMode ? kTutorialExtraTrafficDistance : 0.0f);
            SignalTrafficLevel(TrafficLevel::Dense);
            SignalObstacles(true);
            break;
        case PatternMode::Gap:
            currentPatternDistance += patternWaitDistance;
            SignalTrafficLevel(TrafficLevel::None);
            SignalObstacles(false);
            break;
        case PatternMode::Obstacles:
            currentPatternDistance += obstaclesModeDistance;
            SignalTrafficLevel(TrafficLevel::Light);
            SignalObstacles(true);
            ++obstaclesPatternNumber;
            break;
        // PatternSwitcher has no case for this mode, so passing the distance doesn't end it there.
        case PatternMode::CaptureChase:
            currentPatternDistance += normalCopChaseDistance;
            SignalTrafficLevel(TrafficLevel::None);
            SignalObstacles(true);
            StartCopChase(false);
            break;
        case PatternMode::Roadblock:
            currentPatternDistance += kRoadblockDistance;
            SignalTrafficLevel(TrafficLevel::None);
            // The blockade is placed only once a car capture is complete; the mode runs its
            // distance and resets the obstacle count either way.
            if (carCaptureComplete) SignalRoadblock();
            obstaclesPatternNumber = 0;
            break;
        case PatternMode::GapAfterRoadblock:
            currentPatternDistance += patternWaitDistance;
            SignalTrafficLevel(TrafficLevel::None);
            SignalObstacles(false);
            break;
        default: break;
    }
}

// Moves at most one step per call, round the loop Traffic, TrafficEnding, Gap, Obstacles,
// AfterObstacles and back to Traffic. With a traffic end at 1000, TrafficEnding starts past 995
// and Gap past 1000.
void GameplayManager::PatternSwitcher() {
    const float z = GetPlayerPositionZ();
    switch (currentMode) {
        case PatternMode::Traffic:
            // In the tutorial the end is pushed ahead of the player on each call, so traffic can't
            // run out. When tutorialMode clears, up to 1500 units of it remain from the last push.
            if (tutorialMode) currentPatternDistance = z + kTutorialTrafficLookAhead;
            else if (z > currentPatternDistance - kTrafficEndMargin) currentMode = PatternMode::TrafficEnding;
            break;
        case PatternMode::TrafficEnding:
            if (z > currentPatternDistance) SetPatternMode(PatternMode::Gap);
            break;
        case PatternMode::Gap:
            if (z > currentPatternDistance) SetPatternMode(PatternMode::Obstacles);
            break;
        case PatternMode::Obstacles:
            if (z > currentPatternDistance) {
                // Set directly because SetPatternMode has no case for this mode. Light traffic
                // carries on for another 150 units while the obstacles are already off.
                currentMode = PatternMode::AfterObstacles;
                SignalObstacles(false);
                currentPatternDistance += kAfterObstaclesDistance;
            }
            break;
        case PatternMode::AfterObstacles:
            if (z > currentPatternDistance) SetPatternMode(PatternMode::Traffic);
            break;
        case PatternMode::Roadblock:
            if (z > currentPatternDistance) SetPatternMode(PatternMode::GapAfterRoadblock);
            break;
        default: break;
    }
}
