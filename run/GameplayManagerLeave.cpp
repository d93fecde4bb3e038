// GameplayManager: pausing, the time-scale routine, and leaving the run for a
// new run or the menus.
#include "data/Cost.h"
#include "data/InventoryManager.h"
#include "menus/MenuType.h"
#include "menus/TutorialManager.h"
#include "platform/Time.h"
#include "run/AudioManager.h"
#include "run/GameController.h"
#include "run/GameplayManager.h"
#include "run_screens/IngameMenuController.h"

// Moves the run between playing, paused and left, and moves the tutorial on. Pausing sets
// gamePaused, which stops the per-frame advance, and puts the time scale back to 1; Resume and the
// start screen clear the flag before they touch the menus. The time scale is eased by one named
// sequence, ChangeTimeScale, which has to be stopped before another part sets the scale for good.
// Leaving for the menu or a new run shows the loading screen and silences the sounds around the
// load request.
void GameplayManager::PlayFromStartScreen() {
    gamePaused = false;
    if (!ingameMenuController) return;
    ingameMenuController->SetHeadstartMenu(false);
    if (GetHeadstartCount() >= 1) ingameMenuController->SetInGameHeadstart(true);
    ingameMenuController->ResumeFromAnyMenu();
}

// A run that is over stays on its end screens: the ends of the tutorial run
// and of the capture lesson leave pauseEnabled and the HUD's pause button on
// for the wait before them.
void GameplayManager::PauseButton() {
    if (dead) return;
    gamePaused = true;
    if (ingameMenuController) ingameMenuController->SetPauseMenu(true);
    TellInputPaused();
    // A running ease would go on writing its own values over the scale set on the next line.
    StopSequence("ChangeTimeScale");
    engine::Time::SetTimeScale(1);
}

// Pauses without opening the pause menu, and leaves a running time-scale sequence alone.
void GameplayManager::PauseGame() {
    engine::Time::SetTimeScale(1);
    gamePaused = true;
    TellInputPaused();
}

// The flag and the starting scale are set before the sequence starts, because ChangeTimeScale
// reads both at its beginning. The old sequence is stopped so that two do not write the scale in
// turn.
void GameplayManager::LerpTimeScaleToOne(float timeScaleValue) {
    specialLerpForTimeScale = true;
    engine::Time::SetTimeScale(timeScaleValue);
    StopTimeScaleCoroutine();
    StartSequence(ChangeTimeScale(1.0f), "ChangeTimeScale");
}

engine::Sequence GameplayManager::ChangeTimeScale(float finalTimeScale) {
    const float start = engine::Time::TimeScale();
    // The special rate takes about 2.9 real seconds (1 / 0.35), the normal one a quarter of a
    // second.
    const float rate = specialLerpForTimeScale ? 0.35f : 4.0f;
    float progress = 0;
    co_await engine::EndOfFrame{};
    while (progress < 1.0f) {
        co_await engine::EndOfFrame{};
        engine::Time::SetTimeScale(start + (finalTimeScale - start) * progress);
        // Uses unscaled time; with scaled time, a scale near zero would hardly let the ease
        // progress.
        progress += engine::Time::UnscaledDeltaTime() * rate;
    }
    engine::Time::SetTimeScale(finalTimeScale);
    specialLerpForTimeScale = false;
}

// Both callbacks ignore their argument, so gaining focus pauses as well as losing it. The
// gamePaused check in PauseOnInterruption keeps the second event from pausing again.
void GameplayManager::OnApplicationPause(bool) { PauseOnInterruption(); }
void GameplayManager::OnApplicationFocus(bool) { PauseOnInterruption(); }

void GameplayManager::PauseOnInterruption() {
    if (!gamePaused && pauseEnabled && !carCelebrations) PauseButton();
}

void GameplayManager::Resume() {
    gamePaused = false;
    if (!ingameMenuController) return;
    ingameMenuController->SetPauseMenu(false);
    ingameMenuController->ResumeFromAnyMenu();
}

void GameplayManager::MainMenu(bool fromQuitButton) {
    if (AudioManager::instance) AudioManager::instance->StopAllSounds();
    if (ingameMenuController) ingameMenuController->SetLoadingScreen(true);
    if (GameController::instance) GameController::instance->LoadMenu(MenuType::MainMenuScreen);
    // The menu is also reached without the quit button, and then no quit is reported; Restart
    // reports one each time.
    if (fromQuitButton) ReportUserQuit();
}

void GameplayManager::Restart() {
    if (ingameMenuController) ingameMenuController->SetLoadingScreen(true);
    if (AudioManager::instance) AudioManager::instance->StopAllSounds();
    if (GameController::instance) GameController::instance->LoadGameplay(false);
    ReportUserQuit();
}

// Moves the tutorial on by at most one stage per call. Cash collection is finished when the wallet
// covers the unlock cost of car 0, which is checked here but not spent.
void GameplayManager::UpdateTutorialStage() {
    TutorialManager* tutorial = GameController::instance ? GameController::instance->tutorialManager : nullptr;
    const auto& cars = InventoryManager::SportsCars();
    if (!tutorial || !cars) return;
    const SportsCarDataPtr firstCar = cars->GetCarForID(0);
    switch (tutorial->GetTutorialStage()) {
        case TutorialStage::CollectCash: {
            const auto& wallet = InventoryManager::Currencies();
            if (firstCar && firstCar->unlockCost && wallet && wallet->CanAfford(*firstCar->unlockCost))
                tutorial->SetTutorialStage(TutorialStage::VisitGarage);
            break;
        }
        case TutorialStage::CaptureCar:
            // A capture of any ID completes the stage, but the race duration is completed for car
            // 0. The save comes last so that it includes that change.
            if (!capturedVehicleIDs.empty()) {
                tutorial->SetTutorialStage(TutorialStage::CompleteMission);
                if (firstCar) firstCar->HandleRaceDurationComplete();
                cars->SaveToGameState();
            }
            break;
        default: break;
    }
}
