// GameplayManager: the head-start from the in-run button and its expiry.
#include "data/ConsumablesManager.h"
#include "data/IngameTracker.h"
#include "data/InventoryManager.h"
#include "run/AudioManager.h"
#include "run/GameplayManager.h"
#include "run/PostEffects.h"
#include "run/VehicleManager.h"
#include "run_screens/IngameMenuController.h"

// Spends one head-start from the stock, puts the player on a vehicle in head-start mode and moves
// the pattern distance on by headstartDistance; AdvanceFrame ends the mode once the player's z
// passes that distance.
void GameplayManager::UseHeadstart() {
    gamePaused = false;
    headstartMode = true;
    if (ingameMenuController) ingameMenuController->SetInGameHeadstart(false);
    if (vehicleManager) vehicleManager->SetPlayerOnCarAgain(true, false);
    if (const ConsumablesManagerPtr& stock = InventoryManager::Consumables()) stock->HandleHeadstartConsumed();
    AudioManager::Play("Headstart");
    if (ingameTracker) ingameTracker->HeadstartUsed();
    currentPatternDistance += headstartDistance;
    policeBarValue = 0.01f;
    if (postEffects) postEffects->SetMotionBlur(true);
}

// Declining leaves the stock and the mode alone and just marks the centre lane as clear.
void GameplayManager::DidntUseHeadstart() { isCenterLaneClear = true; }
