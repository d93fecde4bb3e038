/*
 * Fades a picture in, then loads the main menu and counts the launch. OnStart makes the picture
 * transparent and arms canFadeOut; OnUpdate does the rest and disarms it. The count is kept per
 * process, so other start paths can call CountLaunch too.
 */
#include "menus/SplashScreen.h"

#include <cmath>

#include "data/ProgressManager.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/Mathf.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "run/GameController.h"

void SplashScreen::VisitFields(engine::FieldVisitor& v) {
    v.Field("spalshImage", spalshImage);
    v.Field("targetAlpha", targetAlpha);
    v.Field("fadeRate", fadeRate);
}

void SplashScreen::CountLaunch() {
    if (launchCounted) return;
    // The flag is set only once statistics exist, so a call that comes too early doesn't use up
    // the count.
    const auto& stats = ProgressManager::Stats();
    if (!stats) {
        engine::DebugLog::Warning("DEBUG: no statistics yet; the launch is not counted");
        return;
    }
    launchCounted = true;
    stats->IncrementAppLaunchCount();
}

void SplashScreen::StandAside() {
    for (SplashScreen* splash : engine::Engine::Get().FindObjectsOfType<SplashScreen>())
        splash->sceneObject().SetActive(false);
}

void SplashScreen::OnStart() {
    // Without its picture the splash hands over at the first frame.
    if (spalshImage) spalshImage->color.a = 0;
    else engine::DebugLog::Error("DEBUG: the splash screen has no picture");
    canFadeOut = true;
    if (GameController::instance) GameController::instance->CallAdPluginManagerInit();
}

void SplashScreen::OnUpdate() {
    if (!canFadeOut) return;
    if (engine::Image* image = spalshImage.Get()) {
        float& alpha = image->color.a;
        // Each step covers a share of what is left: at rate 4 and frames of 0.1 s alpha goes 0,
        // 0.4, 0.64. targetAlpha must lie above kHandOverAlpha, or the menu never loads.
        if (std::fabs(alpha - targetAlpha) > kAlphaTolerance)
            alpha = engine::Mathf::Lerp(alpha, targetAlpha, fadeRate * engine::Time::DeltaTime());
        if (alpha <= kHandOverAlpha) return;
    }
    canFadeOut = false;
    if (GameController::instance) GameController::instance->LoadMenu(MenuType::MainMenuScreen);
    CountLaunch();
}
