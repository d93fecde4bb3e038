// GameplayManager: the road pattern scheduler. The modes are plain ints:
// 1 traffic, 100 end of traffic, 2 gap, 3 obstacles, 20 after obstacles,
// 7 capture chase, 4 roadblock, 5 gap after the roadblock.
#include "run/GameplayManager.h"

namespace {
constexpr float kTutorialExtraTrafficDistance = 700;
constexpr float kTutorialTrafficLookAhead = 1500;
constexpr float kTrafficEndMargin = 5;
constexpr float kAfterObstaclesDistance = 150;
constexpr float kRoadblockDistance = 20;
}  // namespace

void GameplayManager::SetPatternMode(int mode) {
    currentMode = mode;
    const float z = GetPlayerPositionZ();
    switch (mode) {
        case 1:
            currentPatternDistance = z + vehiclesModeDistance + (tutorialMode ? kTutorialExtraTrafficDistance : 0.0f);
            SignalTrafficLevel(2);
            SignalObstacles(true);
            break;
        case 2:
            currentPatternDistance += patternWaitDistance;
            SignalTrafficLevel(0);
            SignalObstacles(false);
            break;
        case 3:
            currentPatternDistance += obstaclesModeDistance;
            SignalTrafficLevel(1);
            SignalObstacles(true);
            ++obstaclesPatternNumber;
            break;
        case 7:
            currentPatternDistance += normalCopChaseDistance;
            SignalTrafficLevel(0);
            SignalObstacles(true);
            break;
        case 4:
            currentPatternDistance += kRoadblockDistance;
            SignalTrafficLevel(0);
            if (carCaptureComplete) SignalRoadblock();
            obstaclesPatternNumber = 0;
            break;
        case 5:
            currentPatternDistance += patternWaitDistance;
            SignalTrafficLevel(0);
            SignalObstacles(false);
            break;
        default: break;
    }
}

void GameplayManager::PatternSwitcher() {
    const float z = GetPlayerPositionZ();
    switch (currentMode) {
        case 1:
            if (tutorialMode) currentPatternDistance = z + kTutorialTrafficLookAhead;
            else if (z > currentPatternDistance - kTrafficEndMargin) currentMode = 100;
            break;
        case 100:
            if (z > currentPatternDistance) SetPatternMode(2);
            break;
        case 2:
            if (z > currentPatternDistance) SetPatternMode(3);
            break;
        case 3:
            if (z > currentPatternDistance) {
                currentMode = 20;
                SignalObstacles(false);
                currentPatternDistance += kAfterObstaclesDistance;
            }
            break;
        case 20:
            if (z > currentPatternDistance) SetPatternMode(1);
            break;
        case 4:
            if (z > currentPatternDistance) SetPatternMode(5);
            break;
        default: break;
    }
}
