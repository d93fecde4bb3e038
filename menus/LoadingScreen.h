#pragma once
// The menu scene's loading screen (type LoadingScreen): Play shows it, and
// half a second of game time later it opens the run scene. Leaving the scene
// or hiding the screen ends the wait. Main loop only.
#include "menus/BaseMenu.h"
#include "platform/Sequence.h"

class LoadingScreen : public BaseMenu {
public:
    static constexpr float kWaitBeforeGameplay = 0.5f;  // seconds of game time

    void Enable() override;
    void Disable() override;

private:
    engine::Sequence WaitBeforeGamplay();
};
