/*
 * Enable shows the screen and starts a timed sequence, which then asks GameController to load
 * gameplay.
 */
#include "menus/LoadingScreen.h"

#include "platform/SceneObject.h"
#include "run/GameController.h"

void LoadingScreen::Enable() {
    sceneObject().SetActive(true);
    StartSequence(WaitBeforeGamplay(), "WaitBeforeGamplay");
}

void LoadingScreen::Disable() { sceneObject().SetActive(false); }

engine::Sequence LoadingScreen::WaitBeforeGamplay() {
    co_await engine::WaitSeconds{kWaitBeforeGameplay};
    // Without a GameController the sequence ends and the screen stays up.
    if (GameController::instance) GameController::instance->LoadGameplay(false);
}
