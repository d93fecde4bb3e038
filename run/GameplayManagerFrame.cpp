// GameplayManager: the per-frame advance of the run and the late-frame
// hand-over of the police bar.
#include <algorithm>
#include <cmath>

#include "data/GameItemsCatalogue.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "run/GameplayManager.h"
#include "run/RunText.h"
#include "run_screens/IngameMenuController.h"
#include "platform/ObjectRefs.h"

namespace {
constexpr float kDifficultyPerSecond = 0.003f;
// Going from 1.0 to the top speed of 1.6 takes 120 seconds of unpaused play.
constexpr float kSpeedPerSecond = 0.005f;
constexpr float kMinGameSpeed = 1.0f;
constexpr float kMaxGameSpeed = 1.6f;
// Limits what one frame can add: a jump of 12000 units in a single frame counts as 10000.
constexpr float kMaxScoreStep = 10000.0f;
}  // namespace

// A paused run skips the whole advance, including timers, score and speed, while OnLateUpdate
// still hands over the police bar.
void GameplayManager::OnUpdate() {
    if (gamePaused) return;
    AdvanceFrame(engine::Time::DeltaTime());
}

void GameplayManager::OnLateUpdate() { HandPoliceBarToFollowingCop(); }

void GameplayManager::AdvanceFrame(float dt) {
    const float z = GetPlayerPositionZ();
    if (!dead) currentSessionLength += dt;

    // The marker moves ahead once the player is within 400 units of its next place. The one due at
    // 500 is set just after z 100, and the next, at 1000, just after z 600, when the old one is
    // already 100 units behind.
    if (z > currentDistanceMarkerSet - 400) {
        PlaceDistanceMarker(currentDistanceMarkerSet);
        currentDistanceMarkerSet += 500;
    }

    if (headstartMode && z > headstartDistance) DisableHeadstartMode();

    difficulty += kDifficultyPerSecond * dt;

    const CashDropValues& cash = GameItemsCatalogue::CashValues();
    // The tutorial run is priced as if at distance 0, so its cash values do not change along the
    // way.
    const float cashDistance = tutorialMode ? 0.0f : z;
    cashBagCollectedValue = cash.GetCashBagValueForDistance(cashDistance);
    singleCashCollectedValue = cash.GetCashValueForDistance(cashDistance);
    cashPileCollectedValue = cash.GetCashPileValueForDistance(cashDistance);

    PatternSwitcher();

    AdvanceScore();

    policeBarWaitTime -= dt;
    // Once the wait is over this applies on every frame, so a bar value set below 0.95 lasts only
    // until the next advance unless the wait is renewed too.
    if (policeBarWaitTime < 0 && policeBarValue < 0.95f) policeBarValue = 0.01f;

    UpdateCaptureHints(dt);

    if (copChaseState == CopChaseState::NotStarted && ingameMenuController)
        ingameMenuController->SetHeatMeterValue(0.01f);

    FeedTracker();

    if (!tutorialMode) gameSpeed = std::clamp(gameSpeed + kSpeedPerSecond * dt, kMinGameSpeed, kMaxGameSpeed);
}

// Adds the forward movement since the last frame to the distance and, times the multiplier, to the
// score. The float totals keep the fractions that the int copies drop: three steps of 0.4 make 1,
// where truncating each step would make 0. Moving backwards adds nothing.
void GameplayManager::AdvanceScore() {
    const float z = GetPlayerPositionZ();
    const float step = std::clamp(z - previousDistance, 0.0f, kMaxScoreStep);
    floatDistanceTravelled += step;
    distanceTravelled = static_cast<int>(floatDistanceTravelled);
    floatCurrentScore += step * static_cast<float>(multiplier);
    currentScore = static_cast<int>(floatCurrentScore);
    if (ingameMenuController) ingameMenuController->UpdateScoreOnHud(currentScore);
    previousDistance = z;
}

// Shows the capture lesson's hints and runs the chase clock. When the time is up,
// carCaptureComplete makes sure the roadblock is requested once and not on each following frame.
// In a lesson chase of 17 seconds, the closing hint can appear from 16.9 seconds on.
void GameplayManager::UpdateCaptureHints(float dt) {
    if (isCarCaptureTutorial && carCaptureTutorialText) {
        const bool show = CapturableCarWithinReach() && !isCarCaptureInProgress;
        if (show) engine::ObjectRefs::SetText(carCaptureTutorialText, RunText::GetText("Tutorial_CapturableVehicle"));
        carCaptureTutorialText->SetActive(show);
    }
    if (!GetIsCopChaseRunning()) return;
    carCaptureCopChaseTimeElapsed += dt;
    if (carCaptureCopChaseTimeElapsed >= carCaptureCopChaseDuration && !carCaptureComplete) {
        carCaptureComplete = true;
        SetPatternMode(PatternMode::Roadblock);
    } else if (isCarCaptureTutorial && carCaptureTurorialEndText &&
               carCaptureCopChaseDuration - carCaptureCopChaseTimeElapsed <= 0.1f) {
        engine::ObjectRefs::SetText(carCaptureTurorialEndText, RunText::GetText("Tutorial_GoThroughRoadbloack"));
        carCaptureTurorialEndText->SetActive(true);
    }
}

void GameplayManager::PlaceDistanceMarker(float distance) {
    engine::Transform* marker = distanceMarker.Get();
    if (!marker) return;
    // The same whole number sets the position and the text, so the sign matches where it stands.
    const int whole = static_cast<int>(distance);
    marker->SetLocalPosition({0, 0.1f, static_cast<float>(whole)});
    engine::ObjectRefs::SetText(&marker->sceneObject(), DistanceMarkerText(whole));
}
