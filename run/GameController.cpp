/*
 * Keeps one controller alive across scene loads, so the menu and the run share its profile, menu
 * type and mystery-box type. A scene switch first settles the currency bar of the current HUD,
 * then asks the engine for the next scene. Mystery-box rolls go through one mapping to a stored
 * type, which is read when the reveal screen is opened.
 */
#include "run/GameController.h"

#include "data/PlayerProfile.h"
#include "menus/TutorialManager.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Screen.h"
#include "run/GameplayManager.h"
#include "run_screens/IngameMenuController.h"
#include "services/AdPluginManager.h"
#include "run_screens/HUDScript.h"
#include "menus/MenuController.h"

GameController* GameController::instance = nullptr;

namespace {
constexpr float kMenuShadowDistance = 10.0f;
constexpr float kGameplayShadowDistance = 150.0f;

void SettleCurrencyBar(engine::SceneObject* hudGroup) {
    if (hudGroup)
        if (HUDScript* bar = hudGroup->GetComponent<HUDScript>()) bar->SceneLoadingStart();
}
}  // namespace

void GameController::VisitFields(engine::FieldVisitor& v) {
    v.Field("consentPopupTemplate", consentPopupTemplate);
    v.Field("mysteryBoxScreenTemplate", mysteryBoxScreenTemplate);
}

void GameController::OnCreate() {
    menuType = MenuType::MainMenuScreen;
    if (!instance) {
        instance = this;
        engine::SceneObject::DontDestroyOnLoad(&sceneObject());
        profile = GetComponent<PlayerProfile>();
        tutorialManager = GetComponent<TutorialManager>();
    } else {
        engine::SceneObject::Destroy(&sceneObject());
    }
    engine::Screen::neverSleep = true;
}

void GameController::OnDestroy() {
    // A surplus copy also passes here, and must not clear the pointer to the surviving controller.
    if (instance == this) instance = nullptr;
}

// A run's own HUD comes first; the menu's is looked up by object name only when no run HUD is
// registered.
void GameController::ResetHUD() {
    if (GameplayManager::instance && GameplayManager::ingameMenuController) {
        SettleCurrencyBar(GameplayManager::ingameMenuController->GetHUDGroup());
        return;
    }
    if (engine::SceneObject* menu = engine::SceneObject::Find("MenuController"))
        if (MenuController* controller = menu->GetComponent<MenuController>())
            SettleCurrencyBar(controller->GetHUDGroup());
}

void GameController::LoadMenu(MenuType mt) {
    ResetHUD();
    engine::Quality::shadowDistance = kMenuShadowDistance;
    // Stored before the load so that the title scene can read it through GetMenuType.
    menuType = mt;
    engine::Engine::Get().LoadScene("Title");
}

void GameController::LoadGameplay(bool) {
    ResetHUD();
    engine::Engine::Get().LoadScene("Gameplay");
    engine::Quality::shadowDistance = kGameplayShadowDistance;
}

// Rolls 1 to 65 give type 1, 66 to 95 type 2 and 96 to 100 type 3.
int GameController::MysteryBoxTypeForRoll(int roll) {
    if (roll <= 65) return 1;
    if (roll <= 95) return 2;
    return 3;
}

int GameController::DetermineMysteryBox() {
    const int roll = engine::Random::Range(1, 101);
    mysteryBoxType = MysteryBoxTypeForRoll(roll);
    return roll;
}

// Replaces the current box type as well as the one stored in the profile.
void GameController::DetermineVideoRewardMysteryBox() {
    mysteryBoxType = MysteryBoxTypeForRoll(engine::Random::Range(1, 101));
    if (profile) profile->SetRewardedVideoMysteryBox(mysteryBoxType);
}

engine::SceneObject* GameController::ShowMysteryBox() { return CreateMysteryBoxScreen(mysteryBoxType); }

engine::SceneObject* GameController::ShowVideoRewardMysteryBox() {
    engine::SceneObject* screen =
        CreateMysteryBoxScreen(profile ? profile->GetRewardedVideoMysteryBox() : mysteryBoxType);
    // Rolled only after the screen has been given the stored type; rolling first would show the
    // next reward's box instead.
    DetermineVideoRewardMysteryBox();
    return screen;
}

void GameController::CallAdPluginManagerInit() {
    if (!profile) {
        engine::DebugLog::Warning("DEBUG: GameController has no PlayerProfile; advertising not started");
        return;
    }
    const int consent = profile->GetResultGdprSdk();
    // Values other than 0 and 1 start no advertising; 1 is passed on as true and 0 as false.
    if (consent != 0 && consent != 1) return;
    AdPluginManager* ads = engine::Engine::Get().FindObjectOfType<AdPluginManager>();
    if (!ads) {
        engine::DebugLog::Error("DEBUG: no AdPluginManager in the scene; advertising not started");
        return;
    }
    ads->Init(consent == 1);
}
