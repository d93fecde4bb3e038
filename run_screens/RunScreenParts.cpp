#include "run_screens/RunScreenParts.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "run/GameplayManager.h"
#include "services/AdPluginManager.h"
#if __has_include("run_screens/HUDScript.h")
#include "run_screens/HUDScript.h"
#define HH_HAVE_HUD_SCRIPT 1
#endif
#if __has_include("menus/ShopMenuScript.h")
#include "menus/ShopMenuScript.h"
#define HH_HAVE_SHOP 1
#endif
#if __has_include("run/PostEffects.h")
#include "run/PostEffects.h"
#define HH_HAVE_POST_EFFECTS 1
#endif
#if __has_include("run_screens/DeathMenuScreen.h")
#include "run_screens/DeathMenuScreen.h"
#define HH_HAVE_DEATH_SCREEN 1
#endif
#if __has_include("run_screens/PauseMenuScript.h")
#include "run_screens/PauseMenuScript.h"
#define HH_HAVE_PAUSE_SCREEN 1
#endif
#if __has_include("run_screens/HeadstartScreen.h")
#include "run_screens/HeadstartScreen.h"
#define HH_HAVE_HEADSTART_SCREEN 1
#endif
#if __has_include("run_screens/DeathMissionsPopup.h")
#include "run_screens/DeathMissionsPopup.h"
#define HH_HAVE_DEATH_MISSIONS 1
#endif
#if __has_include("run_screens/ContinuePopup.h")
#include "run_screens/ContinuePopup.h"
#define HH_HAVE_CONTINUE_POPUP 1
#endif
#if __has_include("run/GlowBlinker.h")
#include "run/GlowBlinker.h"
#define HH_HAVE_GLOW_BLINKER 1
#endif
#if __has_include("run/SimpleRotater.h")
#include "run/SimpleRotater.h"
#define HH_HAVE_SIMPLE_ROTATER 1
#endif
#include "platform/input/Input.h"

namespace {
template <class T, class F> [[maybe_unused]] void With(engine::SceneObject* object, F&& call) {
    if (!object) return;
    if (T* component = object->GetComponent<T>()) call(*component);
}

// Run-manager operations that the death, continue and advert flows add.
template <class G> void CallContinueSkipped(G* run) {
    if constexpr (requires { run->ContinueSkipped(); }) run->ContinueSkipped();
}
template <class G> void CallContinueGame(G* run, bool isFromAd, bool finished) {
    if constexpr (requires { run->ContinueGame(isFromAd, finished); }) run->ContinueGame(isFromAd, finished);
}
template <class G> void CallDoubleCashInDeathMenu(G* run) {
    if constexpr (requires { run->DoubleCashInDeathMenu(); }) run->DoubleCashInDeathMenu();
}
template <class A> void CallShowRewardedVideo(A* ads, AdLocation location) {
    if constexpr (requires { ads->ShowRewardedVideo(location); }) ads->ShowRewardedVideo(location);
}
}  // namespace

void RunScreenParts::InitShop([[maybe_unused]] engine::SceneObject* shop) {
#ifdef HH_HAVE_SHOP
    With<ShopMenuScript>(shop, [](ShopMenuScript& s) { s.Init(); });
#endif
}

void RunScreenParts::ShowShopBundles([[maybe_unused]] engine::SceneObject* shop) {
#ifdef HH_HAVE_SHOP
    With<ShopMenuScript>(shop, [](ShopMenuScript& s) {
        s.Enable();
        s.ShowBundles();
    });
#endif
}

void RunScreenParts::SetMotionBlurNow([[maybe_unused]] bool value) {
#ifdef HH_HAVE_POST_EFFECTS
    if (GameplayManager::postEffects) GameplayManager::postEffects->SetMotionBlurNow(value);
#endif
}

void RunScreenParts::SettleCurrencyBar([[maybe_unused]] engine::SceneObject* hudGroup) {
#ifdef HH_HAVE_HUD_SCRIPT
    With<HUDScript>(hudGroup, [](HUDScript& bar) { bar.HUDDisable(); });
#endif
}

void RunScreenParts::FillDeathScreen([[maybe_unused]] engine::SceneObject* deathMenu) {
#ifdef HH_HAVE_DEATH_SCREEN
    With<DeathMenuScreen>(deathMenu, [](DeathMenuScreen& s) { s.SetScreen(); });
#endif
}

void RunScreenParts::DeathScreenCashDoubled([[maybe_unused]] engine::SceneObject* deathMenu) {
#ifdef HH_HAVE_DEATH_SCREEN
    With<DeathMenuScreen>(deathMenu, [](DeathMenuScreen& s) { s.CashDoubled(); });
#endif
}

void RunScreenParts::DeathScreenRemoveCashDoubler([[maybe_unused]] engine::SceneObject* deathMenu) {
#ifdef HH_HAVE_DEATH_SCREEN
    With<DeathMenuScreen>(deathMenu, [](DeathMenuScreen& s) { s.RemoveCashDoubler(); });
#endif
}

void RunScreenParts::FillPauseScreen([[maybe_unused]] engine::SceneObject* pauseMenu) {
#ifdef HH_HAVE_PAUSE_SCREEN
    With<PauseMenuScript>(pauseMenu, [](PauseMenuScript& s) {
        s.SetMissionData();
        s.SetHUD();
        s.SetScreen();
    });
#endif
}

void RunScreenParts::RefreshPauseMissions([[maybe_unused]] engine::SceneObject* pauseMenu) {
#ifdef HH_HAVE_PAUSE_SCREEN
    With<PauseMenuScript>(pauseMenu, [](PauseMenuScript& s) {
        s.SetMissionData();
        s.SetHUD();
    });
#endif
}

void RunScreenParts::FillHeadstartScreen([[maybe_unused]] engine::SceneObject* headstartMenu) {
#ifdef HH_HAVE_HEADSTART_SCREEN
    With<HeadstartScreen>(headstartMenu, [](HeadstartScreen& s) {
        s.SetMissionData();
        s.SetScreen();
    });
#endif
}

void RunScreenParts::RefreshHeadstartMissions([[maybe_unused]] engine::SceneObject* headstartMenu) {
#ifdef HH_HAVE_HEADSTART_SCREEN
    With<HeadstartScreen>(headstartMenu, [](HeadstartScreen& s) { s.SetMissionData(); });
#endif
}

void RunScreenParts::FillDeathMissionsPopup([[maybe_unused]] engine::SceneObject* popup) {
#ifdef HH_HAVE_DEATH_MISSIONS
    With<DeathMissionsPopup>(popup, [](DeathMissionsPopup& s) { s.SetScreen(); });
#endif
}

void RunScreenParts::SetDeathMissionsFromDeathScreen([[maybe_unused]] engine::SceneObject* popup,
                                                     [[maybe_unused]] bool fromDeathScreen) {
#ifdef HH_HAVE_DEATH_MISSIONS
    With<DeathMissionsPopup>(popup, [fromDeathScreen](DeathMissionsPopup& s) { s.SetFromDeathScreen(fromDeathScreen); });
#endif
}

void RunScreenParts::FillContinuePopup([[maybe_unused]] engine::SceneObject* popup, [[maybe_unused]] bool showPremium,
                                       [[maybe_unused]] bool showAdButton) {
#ifdef HH_HAVE_CONTINUE_POPUP
    With<ContinuePopup>(popup, [&](ContinuePopup& s) { s.SetScreen(showPremium, showAdButton); });
#endif
}

int RunScreenParts::ContinuePremiumCost([[maybe_unused]] engine::SceneObject* popup) {
    int cost = 1;
#ifdef HH_HAVE_CONTINUE_POPUP
    With<ContinuePopup>(popup, [&](ContinuePopup& s) { cost = s.GetNumPremiumCost(); });
#endif
    return cost;
}

void RunScreenParts::ContinueAdOnTop([[maybe_unused]] engine::SceneObject* popup, [[maybe_unused]] bool onTop) {
#ifdef HH_HAVE_CONTINUE_POPUP
    With<ContinuePopup>(popup, [onTop](ContinuePopup& s) { s.AdOnTop(onTop); });
#endif
}

void RunScreenParts::IncrementContinueTries([[maybe_unused]] engine::SceneObject* popup) {
#ifdef HH_HAVE_CONTINUE_POPUP
    With<ContinuePopup>(popup, [](ContinuePopup& s) { s.IncrementContinueTries(); });
#endif
}

void RunScreenParts::StopGlowBlinking([[maybe_unused]] engine::SceneObject* object) {
#ifdef HH_HAVE_GLOW_BLINKER
    With<GlowBlinker>(object, [](GlowBlinker& g) { g.blinkEnabled = false; });
#endif
}

void RunScreenParts::StopRotating([[maybe_unused]] engine::SceneObject* object) {
#ifdef HH_HAVE_SIMPLE_ROTATER
    With<SimpleRotater>(object, [](SimpleRotater& r) { r.SetEnabled(false); });
#endif
}

void RunScreenParts::ContinueSkipped() {
    if (GameplayManager::instance) CallContinueSkipped(GameplayManager::instance);
}

void RunScreenParts::ContinueGame(bool isFromAd, bool videoFinished) {
    if (GameplayManager::instance) CallContinueGame(GameplayManager::instance, isFromAd, videoFinished);
}

void RunScreenParts::RequestContinueVideo() {
    if (AdPluginManager* ads = engine::Engine::Get().FindObjectOfType<AdPluginManager>())
        CallShowRewardedVideo(ads, AdLocation::PTC);
}

void RunScreenParts::RequestCashDoubler() {
    if (GameplayManager::instance) CallDoubleCashInDeathMenu(GameplayManager::instance);
}

bool RunScreenParts::BackKeyDown() { return engine::Input::BackPressed(); }
