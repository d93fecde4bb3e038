// GameplayManager: car capture and the police chase. Landing on a capturable
// car starts a timed capture chase (SportsChase within its start, then
// NormalChase); when the time is up the road places the closing roadblock,
// and reaching it starts the car-captured celebration, which records the
// capture, clears the road and ends the chase.
#include <algorithm>
#include <cmath>

#include "data/InventoryManager.h"
#include "data/IngameTracker.h"
#include "data/SportsCarInventory.h"
#include "platform/Mathf.h"
#include "platform/ObjectRefs.h"
#include "platform/SceneObject.h"
#include "platform/render/Camera.h"
#include "run/AudioManager.h"
#include "run/CameraShake.h"
#include "run/CopChase.h"
#include "run/GameplayManager.h"
#include "run/InputController.h"
#include "run/Randomizer.h"
#include "run/Vehicle.h"
#include "run/VehicleManager.h"
#include "run_screens/IngameMenuController.h"

namespace {

// Base length of a capture chase, which an active OnTheRun upgrade shortens in
// GetCopChaseDurationForVehicle.
constexpr float kCaptureChaseSeconds = 17;
// Stays under the 0.95 limit in AdvanceFrame, so the bar can drop back to 0.01 once
// policeBarWaitTime has run out.
constexpr float kChasePoliceBar = 0.9f;
constexpr float kCalmPoliceBar = 0.01f;
// The chase's extra speed, as a share of the run's speed when it starts, by
// the ridden vehicle's ID; any other ID gets kDefaultExtraSpeedShare.
constexpr float kDefaultExtraSpeedShare = 0.4f;
// Indexed directly by vehicle ID: at a run speed of 1.5, ID 1 aims for 0.45 of extra speed.
constexpr float kExtraSpeedShareById[] = {0.2f, 0.3f, 0.36f};
constexpr float kExtraSpeedEasing = 0.1f;
constexpr float kExtraSpeedTolerance = 0.005f;  // share of the run's speed
constexpr int kExtraSpeedMaxSteps = 1000;
// The celebration's steps, in real seconds (3.8 s in all).
constexpr float kCelebrationNitroSeconds = 1;
constexpr float kCelebrationEvadedSeconds = 0.5f;
constexpr float kCelebrationPauseSeconds = 0.3f;
constexpr float kCelebrationClearedSeconds = 1;
constexpr float kCelebrationNitroHiddenSeconds = 1;

// Gives null when nothing is ridden, so callers test the result before using it.
Vehicle* RiddenVehicle() {
    engine::Transform* ridden =
        GameplayManager::vehicleManager ? GameplayManager::vehicleManager->GetMountedVehicle() : nullptr;
    return Vehicle::Of(ridden);
}

CameraShake* ChaseCamera() {
    return GameplayManager::mainCamera ? GameplayManager::mainCamera->sceneObject().GetComponent<CameraShake>()
                                       : nullptr;
}

void SetDirectorStarted(bool started) {
    if (GameplayManager::copChase) GameplayManager::copChase->SetCopChaseStarted(started);
}

}  // namespace

// Starts a capture chase, or resumes one after a revive. A resumed chase goes through the same
// mode, pattern and speed setup, but keeps its clock, its length and the current police bar.
void GameplayManager::StartSportsCarCopChase(bool fromRevive) {
    isSportsCarLaneClear = true;
    // Going from a normal chase into a capture chase neither restarts the siren nor counts a
    // second chase in the tracker.
    if (copChaseState != CopChaseState::NormalChase) {
        AudioManager::Play("CopSiren");
        if (ingameTracker) ingameTracker->CopChaseStarted();
    }
    isCarCaptureInProgress = true;
    // With no ridden vehicle, sportsCarCaptureIndex keeps its earlier value, and that value then
    // feeds both the in-progress ID and the chase length.
    if (Vehicle* ridden = RiddenVehicle()) {
        sportsCarCaptureIndex = ridden->GetVehicleID();
        if (vehicleManager) vehicleManager->SetAllOtherCarsUncapturable();
    }
    inCaptureProgressVehicleID = sportsCarCaptureIndex;
    copChaseState = CopChaseState::SportsChase;
    if (!fromRevive) {
        // A resumed chase keeps its length and the time already run.
        policeBarValue = kChasePoliceBar;
        // Has to follow the update of sportsCarCaptureIndex, because the length depends on that
        // car's upgrades. UpdateCaptureHints runs the elapsed time against it.
        carCaptureCopChaseDuration = GetCopChaseDurationForVehicle(sportsCarCaptureIndex);
        carCaptureCopChaseTimeElapsed = 0;
        // While this is true UpdateCaptureHints does not ask for a roadblock, so it must be
        // cleared for the new chase to be able to end. Revive clears it itself for a resumed
        // chase.
        carCaptureComplete = false;
        if (CameraShake* camera = ChaseCamera()) camera->StartTransition(CameraOrientation::CopChase);
    }
    if (ingameMenuController) ingameMenuController->SetCopChaseMode(true);
    SetPatternMode(PatternMode::CaptureChase);
    if (inputController) inputController->SportsCarChaseStarted();
    SetDirectorStarted(true);
    if (vehicleManager) vehicleManager->ShouldShowVehicles(TrafficLevel::None);
    if (ingameMenuController) ingameMenuController->SetDistanceBar(false);
    EnableCopChaseSpeedIncrease(true);
    SetDirectorStarted(true);
}

// Starts a chase without touching the capture fields. Renewing policeBarWaitTime holds the bar at
// its chase value until AdvanceFrame has counted the wait down below zero.
void GameplayManager::StartCopChase(bool fromRevive) {
    AudioManager::Play("CopSiren");
    if (ingameTracker) ingameTracker->CopChaseStarted();
    copChaseState = CopChaseState::NormalChase;
    policeBarValue = kChasePoliceBar;
    policeBarWaitTime = policeBarMaxWaitTime;
    if (!fromRevive && ingameMenuController) ingameMenuController->SetCopChaseStartedText(true);
    if (CameraShake* camera = ChaseCamera()) camera->StartTransition(CameraOrientation::CopChase);
    EnableCopChaseSpeedIncrease(true);
    if (ingameMenuController) ingameMenuController->SetCopChaseMode(true);
    SetDirectorStarted(true);
}

// The OnTheRun reward is in seconds taken off the base: a reward of 5 leaves 12. A reward above 17
// is held at 0 rather than going negative, and the roadblock is then due on the first chase
// update.
float GameplayManager::GetCopChaseDurationForVehicle(int givenID) const {
    const auto& cars = InventoryManager::SportsCars();
    const SportsCarDataPtr car = cars ? cars->GetCarForID(givenID) : nullptr;
    if (!car || !car->HasActiveUpgrade(CarCollectionUpgradesIDs::OnTheRun)) return kCaptureChaseSeconds;
    for (const CarCollectionUpgradePtr& level : car->upgrades)
        if (level && level->id == static_cast<int>(CarCollectionUpgradesIDs::OnTheRun))
            return std::max(kCaptureChaseSeconds - level->reward, 0.0f);
    return kCaptureChaseSeconds;
}

void GameplayManager::EnableCopChaseSpeedIncrease(bool givenStatus) {
    copChaseAdditionalGameSpeed = 0;
    if (!givenStatus) return;
    // An easing still running from an earlier start would write copChaseAdditionalGameSpeed
    // alongside the new one, so it is stopped first.
    StopSequence("GradualCopChaseGameSpeedAddition");
    StartSequence(GradualCopChaseGameSpeedAddition(), "GradualCopChaseGameSpeedAddition");
}

// Eases the extra speed from its current value to a share of gameSpeed. The target is fixed when
// the routine starts, so later growth of gameSpeed does not move it. Each frame closes a tenth of
// the remaining gap: from 0 to the default share of 0.4, the gap falls within 0.005 of the run's
// speed after about 42 frames.
engine::Sequence GameplayManager::GradualCopChaseGameSpeedAddition() {
    float share = kDefaultExtraSpeedShare;
    if (Vehicle* ridden = RiddenVehicle()) {
        const int id = ridden->GetVehicleID();
        // The range check keeps negative and larger IDs from reading outside the table; they stay
        // on the default share.
        if (id >= 0 && id < static_cast<int>(std::size(kExtraSpeedShareById))) share = kExtraSpeedShareById[id];
    }
    const float target = gameSpeed * share;
    // The step limit ends the loop even if the gap never gets within the tolerance.
    for (int steps = 0; std::fabs(target - copChaseAdditionalGameSpeed) > gameSpeed * kExtraSpeedTolerance &&
                        steps < kExtraSpeedMaxSteps;
         ++steps) {
        co_await engine::EndOfFrame{};
        copChaseAdditionalGameSpeed = engine::Mathf::Lerp(copChaseAdditionalGameSpeed, target, kExtraSpeedEasing);
    }
    // Removes the small gap that the tolerance leaves.
    copChaseAdditionalGameSpeed = target;
}

void GameplayManager::CopChaseStartingBlockadeBroken() {
    StartSequence(CarCapturedCelebration(), "CarCapturedCelebration");
}

// Plays the capture out over several waits in real seconds, so a changed time scale does not
// stretch them. While carCelebrations is set, DeathByHealthZero and Busted return at once and
// PauseOnInterruption does not pause; it must therefore be cleared again before the routine
// finishes.
engine::Sequence GameplayManager::CarCapturedCelebration() {
    carCelebrations = true;
    Vehicle* ridden = RiddenVehicle();
    if (ridden) ridden->ActivateNitro();
    if (CameraShake* camera = ChaseCamera()) camera->EndTransition();
    // -1 stands for no ridden vehicle. The UI call still gets it, but it is kept out of
    // capturedVehicleIDs, because UpdateTutorialStage takes a non-empty list as a capture.
    const int capturedID = ridden ? ridden->GetVehicleID() : -1;
    if (ridden) capturedVehicleIDs.push_back(capturedID);
    inCaptureProgressVehicleID = -1;
    isCarCaptureInProgress = false;
    if (ingameMenuController) ingameMenuController->ShowCarCapturedUI(capturedID);
    // The flag is cleared now to stop the lesson's hints, yet the end of this routine still has to
    // know about it seconds later, hence the copy.
    const bool wasCaptureTutorial = isCarCaptureTutorial;
    isCarCaptureTutorial = false;
    engine::ObjectRefs::SetActive(carCaptureTutorialText, false);
    engine::ObjectRefs::SetActive(carCaptureTurorialEndText, false);
    AudioManager::Stop("SportsCar");
    AudioManager::Play("Skid");
    AudioManager::Play("Honk");
    copChaseAdditionalGameSpeed = 0;
    co_await engine::WaitRealSeconds{kCelebrationNitroSeconds};

    CopsEvaded();
    co_await engine::WaitRealSeconds{kCelebrationEvadedSeconds};
    co_await engine::WaitRealSeconds{kCelebrationPauseSeconds};

    if (vehicleManager) {
        vehicleManager->DestroyAllVehiclesInVicinity(false);
        vehicleManager->SetInstantiateFromVisualEnd();
    }
    // Passing true widens the reach from 50 to 300 units either side of the player; objects
    // farther away stay.
    DestroyAllObjectsInVicinity("ObstaclesGroup", true);
    DestroyAllObjectsInVicinity("CopVehiclesGroup", true);
    co_await engine::WaitRealSeconds{kCelebrationClearedSeconds};

    if (ingameMenuController) ingameMenuController->SetNitroGroup(false);
    co_await engine::WaitRealSeconds{kCelebrationNitroHiddenSeconds};

    // The one starter of the time-scale routine that leaves a running one running.
    StartSequence(ChangeTimeScale(1), "ChangeTimeScale");
    carCelebrations = false;
    if (ingameMenuController) ingameMenuController->SetCarCapturedText(false);
    if (inputController) inputController->SportsCarChaseEnded();
    if (randomizer) randomizer->SetCashGeneration(true);
    currentNitroCollected = 0;
    // The vehicle ridden now (the captured car, unless the player left it) is ordinary traffic again.
    if (Vehicle* stillRidden = RiddenVehicle()) stillRidden->MakeCapturable(false);
    // The capture lesson ends the run here through Death directly, without passing through
    // ContinueBeforeDeath and its offer.
    if (wasCaptureTutorial) {
        deathAfterCaptureTutorial = true;
        Death(false);
    }
}

void GameplayManager::CopsEvaded() {
    if (ingameMenuController) ingameMenuController->ShowCopsEvadedText();
    // Revive copies this saved state back into copChaseState. Left at a chase value, it would make
    // a later revive restart a chase that had already been evaded.
    savedCopChaseState = CopChaseState::NotStarted;
    SetPatternMode(PatternMode::Traffic);
    AudioManager::Stop("CopSiren");
    policeBarValue = kCalmPoliceBar;
    if (ingameMenuController) ingameMenuController->SetCopChaseMode(false);
    copChaseState = CopChaseState::NotStarted;
    SetDirectorStarted(false);
    if (ingameTracker) ingameTracker->CopsEvaded();
}

// The sound plays on each call, but the count rises only when an end point is passed.
void GameplayManager::NitroCollected(engine::Transform* endPoint) {
    if (endPoint) ++currentNitroCollected;
    AudioManager::Play("Nitro");
}

// A car that was mounted before it was destroyed just updates the two lane and spawn flags. One
// lost before mounting also takes down its distance bar and jump prompt, and is recorded as a
// missed chance.
void GameplayManager::SportsCarDestroyed(bool onceMounted) {
    sportsCarSpawned = true;
    isSportsCarLaneClear = true;
    if (onceMounted) return;
    if (ingameMenuController) {
        ingameMenuController->SetDistanceBar(false);
        ingameMenuController->SetJumpOnSportsCar(false);
    }
    sportsCarToMountWasDestroyed = true;
}

void GameplayManager::LandedDuringNormalCopChase() {
    // Every landing after a jump calms the police bar, in a chase or not.
    policeBarValue = kCalmPoliceBar;
    if (ingameMenuController) ingameMenuController->SetPoliceBarValue(kCalmPoliceBar);
}

// Gives a real distance in NormalChase alone; SportsChase and the other states get the
// kNoChaseEndingBarrier marker value.
float GameplayManager::GetCopChaseEndingBarrierDistanceValue() const {
    return copChaseState == CopChaseState::NormalChase ? currentPatternDistance : kNoChaseEndingBarrier;
}
