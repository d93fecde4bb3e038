// GameplayManager: the end of a run (results recorded at once, the boxes won,
// the death menu, the cash credit) and the death menu's cash doubler.
#include <algorithm>
#include <cstdint>

#include "data/Cost.h"
#include "data/IngameTracker.h"
#include "data/InventoryManager.h"
#include "data/ProgressManager.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/ui/RectTransform.h"
#include "run/AudioManager.h"
#include "run/Character.h"
#include "run/GameController.h"
#include "run/GameplayManager.h"
#include "run_screens/IngameMenuController.h"
#include "services/AdLocation.h"
#include "services/AdPluginManager.h"
#include "services/GameCenterGPGSManager.h"

namespace {

// Centre of the death menu's rectangle at z 45: where the credited cash flies in from.
engine::Vector3 CashFlyInOrigin(engine::SceneObject* deathMenu) {
    // Used as it stands when there is no menu or its transform is not a RectTransform.
    engine::Vector3 origin{1000, 0, 45};
    auto* rect = deathMenu ? dynamic_cast<engine::RectTransform*>(&deathMenu->transform()) : nullptr;
    if (!rect) return origin;
    const auto corners = rect->GetWorldCorners();
    // Taking the extremes of the corners makes their order irrelevant. Corners spanning x 100 to
    // 700 and y 200 to 600 give (400, 400, 45).
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const engine::Vector3& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {(minX + maxX) / 2, (minY + maxY) / 2, 45};
}

void AddRunCash(int amount) {
    if (const auto& wallet = InventoryManager::Currencies()) wallet->Add(Cost(amount, CurrencyType::Standard));
}

}  // namespace

// Runs once per run, guarded by deathCalled. Score, distance and captured cars are recorded here
// at once, while ShowDeathMenu waits, so leaving during the wait doesn't lose them. Only the cash
// stays owed, in pendingRunCash.
void GameplayManager::Death(bool skippedFromContinue) {
    if (deathCalled) return;
    if (!skippedFromContinue && AudioManager::instance) {
        AudioManager::instance->PlaySoundEffect("Death");
        AudioManager::instance->StopSoundEffect("CopSiren");
    }
    // A jump outside the tutorial asks for a time scale of 0.55, which must not carry over into
    // the death menu.
    engine::Time::SetTimeScale(1);
    deathCalled = true;
    dead = true;
    if (!skippedFromContinue && character) character->Death();
    // A declined continue or a death tied to a tutorial shows the menu after 0.5 seconds; other
    // deaths wait 3.5.
    const bool shortWait = skippedFromContinue || gameContinuedFromTutorialMode || deathAfterCaptureTutorial;
    // Must be set before the sequence that pays it out. A negative count becomes 0, which
    // CreditPendingRunCash treats as nothing to pay.
    pendingRunCash = std::max(numCashCollected, 0);
    StartSequence(ShowDeathMenu(shortWait ? 0.5f : 3.5f), "ShowDeathMenu");

    SetSportsCarValues();
    if (ingameTracker) {
        ingameTracker->SetCurrentScore(currentScore);
        ingameTracker->SetCurrentDistance(distanceTravelled);
    }
    if (const auto& stats = ProgressManager::Stats()) {
        stats->SetNewHighscore(currentScore);
        stats->AddToDistanceCovered(distanceTravelled);
    }
    if (ingameTracker) ingameTracker->RunEnded(distanceTravelled, numCashCollected, deathReason, currentSessionLength);
    // InGameTutorialFinished sets this flag before it calls Death, so the score of a tutorial run
    // isn't submitted to the leaderboard.
    if (!gameContinuedFromTutorialMode)
        GameCenterGPGSManager::SubmitScore(GameCenterGPGSManager::LeaderboardId(),
                                           static_cast<std::int64_t>(currentScore), "");
}

// After the wait it hides the HUD, shows the won boxes one at a time behind a cover, then opens
// the death menu and starts the cash credit. With no boxes it goes straight to the menu.
engine::Sequence GameplayManager::ShowDeathMenu(float waitTime) {
    co_await engine::WaitSeconds{waitTime};
    if (ingameMenuController) ingameMenuController->SetHUD(false);
    mysteryBoxScreenShowing = false;
    if (!mysteryBoxesCollected.empty()) {
        mysteryBoxScreenShowing = true;
        if (ingameMenuController) ingameMenuController->EnableGameOverScreenCover(true);
        // A copy, because the sequence is suspended inside the loop and a change to the member
        // meanwhile would break the iteration.
        const std::vector<int> boxes = mysteryBoxesCollected;
        engine::Ref<engine::SceneObject> screen;
        for (int boxType : boxes) {
            screen.Reset(EnableMysteryBoxScreen(boxType));
            // The next box waits until the Ref reads null, meaning the current screen is gone. If
            // no screen could be shown, the loop still takes one frame and moves on.
            do {
                co_await engine::NextFrame{};
            } while (screen.Get() != nullptr);
        }
        mysteryBoxScreenShowing = false;
    }
    if (ingameMenuController) {
        ingameMenuController->EnableGameOverScreenCover(false);
        ingameMenuController->SetDeathMenu(true);
    }
    if (pendingRunCash > 0) StartSequence(AddCashToHUDDelayed(), "AddCashToHUDDelayed");
}

engine::Sequence GameplayManager::AddCashToHUDDelayed() {
    // Counted in real seconds, so the delay doesn't depend on the time scale.
    co_await engine::WaitRealSeconds{0.1f};
    CreditPendingRunCash(false);
}

// Pays the run's cash once, whichever caller comes first. A closing scene skips the menu's
// rectangle, so the cash takes the default origin.
void GameplayManager::CreditPendingRunCash(bool sceneClosing) {
    if (pendingRunCash <= 0) return;
    const int amount = pendingRunCash;
    // Cleared before the credit, so a later or nested call finds nothing left to pay.
    pendingRunCash = 0;
    if (GameController::instance)
        GameController::instance->lastTappedPos =
            CashFlyInOrigin(!sceneClosing && ingameMenuController ? ingameMenuController->GetDeathMenu() : nullptr);
    AddRunCash(amount);
    UpdateTutorialStage();
}

// A null result tells ShowDeathMenu that there is no screen to wait for.
engine::SceneObject* GameplayManager::EnableMysteryBoxScreen(int givenRarity) {
    if (!GameController::instance) return nullptr;
    GameController::instance->SetMysteryBox(givenRarity);
    return GameController::instance->ShowMysteryBox();
}

void GameplayManager::SetSportsCarValues() {
    const auto& cars = InventoryManager::SportsCars();
    if (!cars) return;
    for (int id : capturedVehicleIDs) cars->HandleCollectionCaptured(id);
}

// Without an ad manager the request is reported as not shown, so it still gets an answer.
void GameplayManager::DoubleCashInDeathMenu() {
    if (AdPluginManager* ads = engine::Engine::Get().FindObjectOfType<AdPluginManager>())
        ads->ShowRewardedVideo(AdLocation::CashDoubler);
    else RewardedVideoNotShown(AdLocation::CashDoubler);
}

// The waiting overlay is lifted whatever the outcome, even if the run hasn't ended; the death
// menu's doubler is touched only after a death.
void GameplayManager::CashDoubled(bool videoFinshed) {
    if (!ingameMenuController) return;
    ingameMenuController->SetAdFinishWaitingBlackOverlay(false);
    if (!deathCalled) return;
    if (videoFinshed) ingameMenuController->CashDoubled();
    else ingameMenuController->RemoveCashDoubler();
}

// The pending credit is settled first, in case the delayed one hasn't run yet, and then the same
// amount is paid again. With 120 collected the wallet gets 120 twice.
void GameplayManager::WaitForActualCashDoubleAfterEffect() {
    CreditPendingRunCash(false);
    if (GameController::instance && ingameMenuController)
        GameController::instance->lastTappedPos = ingameMenuController->GetCashTransformPosition();
    if (numCashCollected > 0) AddRunCash(numCashCollected);
    UpdateTutorialStage();
    // Doubled only after the second payment; doing it earlier would pay 240 on top of the first
    // 120.
    numCashCollected *= 2;
}
