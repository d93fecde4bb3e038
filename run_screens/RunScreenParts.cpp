/*
 * Passes requests about the run's screens on to the components that carry them out, so that
 * callers need only a scene object and none of the component types. Calls that concern one screen
 * go through With, which finds the component and runs a small lambda on it. The others go to the
 * run manager, its post effects, the ad manager or the input. No state is kept here, and a missing
 * object, component or manager turns a call into a no-op.
 */
#include "run_screens/RunScreenParts.h"

#include "menus/ShopMenuScript.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/input/Input.h"
#include "run/GameplayManager.h"
#include "run/GlowBlinker.h"
#include "run/PostEffects.h"
#include "run/SimpleRotater.h"
#include "run_screens/ContinuePopup.h"
#include "run_screens/DeathMenuScreen.h"
#include "run_screens/DeathMissionsPopup.h"
#include "run_screens/HUDScript.h"
#include "run_screens/HeadstartScreen.h"
#include "run_screens/PauseMenuScript.h"
#include "services/AdPluginManager.h"

namespace {
// The callable runs before With returns and is not stored, so lambdas may capture the caller's
// locals by reference. A null object and an object without the component are treated alike: the
// callable is not run.
template <class T, class F> void With(engine::SceneObject* object, F&& call) {
    if (!object) return;
    if (T* component = object->GetComponent<T>()) call(*component);
}
}  // namespace

void RunScreenParts::InitShop(engine::SceneObject* shop) {
    With<ShopMenuScript>(shop, [](ShopMenuScript& s) { s.Init(); });
}

void RunScreenParts::ShowShopBundles(engine::SceneObject* shop) {
    With<ShopMenuScript>(shop, [](ShopMenuScript& s) {
        s.Enable();
        s.ShowBundles();
    });
}

void RunScreenParts::ShopBackStep(engine::SceneObject* shop) {
    With<ShopMenuScript>(shop, [](ShopMenuScript& s) { s.HandleAndroidBackButton(); });
}

void RunScreenParts::SetMotionBlurNow(bool value) {
    if (GameplayManager::postEffects) GameplayManager::postEffects->SetMotionBlurNow(value);
}

void RunScreenParts::SettleCurrencyBar(engine::SceneObject* hudGroup) {
    With<HUDScript>(hudGroup, [](HUDScript& bar) { bar.HUDDisable(); });
}

void RunScreenParts::FillDeathScreen(engine::SceneObject* deathMenu) {
    With<DeathMenuScreen>(deathMenu, [](DeathMenuScreen& s) { s.SetScreen(); });
}

void RunScreenParts::DeathScreenCashDoubled(engine::SceneObject* deathMenu) {
    With<DeathMenuScreen>(deathMenu, [](DeathMenuScreen& s) { s.CashDoubled(); });
}

void RunScreenParts::DeathScreenRemoveCashDoubler(engine::SceneObject* deathMenu) {
    With<DeathMenuScreen>(deathMenu, [](DeathMenuScreen& s) { s.RemoveCashDoubler(); });
}

void RunScreenParts::FillPauseScreen(engine::SceneObject* pauseMenu) {
    With<PauseMenuScript>(pauseMenu, [](PauseMenuScript& s) {
        // The order is the one PauseMenuScript expects. SetHUD has an empty body there, and the
        // call keeps its place between the other two.
        s.SetMissionData();
        s.SetHUD();
        s.SetScreen();
    });
}

// Leaves out SetScreen, so the mission rows are filled again while the banner and the groups stay
// where they are.
void RunScreenParts::RefreshPauseMissions(engine::SceneObject* pauseMenu) {
    With<PauseMenuScript>(pauseMenu, [](PauseMenuScript& s) {
        s.SetMissionData();
        s.SetHUD();
    });
}

void RunScreenParts::FillHeadstartScreen(engine::SceneObject* headstartMenu) {
    With<HeadstartScreen>(headstartMenu, [](HeadstartScreen& s) {
        s.SetMissionData();
        s.SetScreen();
    });
}

void RunScreenParts::RefreshHeadstartMissions(engine::SceneObject* headstartMenu) {
    // Only the missions are filled again; SetScreen belongs to the full fill in
    // FillHeadstartScreen.
    With<HeadstartScreen>(headstartMenu, [](HeadstartScreen& s) { s.SetMissionData(); });
}

void RunScreenParts::FillDeathMissionsPopup(engine::SceneObject* popup) {
    With<DeathMissionsPopup>(popup, [](DeathMissionsPopup& s) { s.SetScreen(); });
}

void RunScreenParts::SetDeathMissionsFromDeathScreen(engine::SceneObject* popup, bool fromDeathScreen) {
    With<DeathMissionsPopup>(popup,
                             [fromDeathScreen](DeathMissionsPopup& s) { s.SetFromDeathScreen(fromDeathScreen); });
}

void RunScreenParts::FillContinuePopup(engine::SceneObject* popup, bool showPremium, bool showAdButton) {
    With<ContinuePopup>(popup, [&](ContinuePopup& s) { s.SetScreen(showPremium, showAdButton); });
}

int RunScreenParts::ContinuePremiumCost(engine::SceneObject* popup) {
    // Stays 1 when the popup or its component is missing, so the caller gets a usable cost but
    // cannot tell this case from a real cost of 1.
    int cost = 1;
    With<ContinuePopup>(popup, [&](ContinuePopup& s) { cost = s.GetNumPremiumCost(); });
    return cost;
}

void RunScreenParts::ContinueAdOnTop(engine::SceneObject* popup, bool onTop) {
    With<ContinuePopup>(popup, [onTop](ContinuePopup& s) { s.AdOnTop(onTop); });
}

void RunScreenParts::IncrementContinueTries(engine::SceneObject* popup) {
    With<ContinuePopup>(popup, [](ContinuePopup& s) { s.IncrementContinueTries(); });
}

void RunScreenParts::StopGlowBlinking(engine::SceneObject* object) {
    // Only lowers the flag; the component stays on the object, and raising the flag is left to
    // other code.
    With<GlowBlinker>(object, [](GlowBlinker& g) { g.blinkEnabled = false; });
}

void RunScreenParts::StopRotating(engine::SceneObject* object) {
    With<SimpleRotater>(object, [](SimpleRotater& r) { r.SetEnabled(false); });
}

void RunScreenParts::ContinueSkipped() {
    if (GameplayManager::instance) GameplayManager::instance->ContinueSkipped();
}

void RunScreenParts::ContinueGame(bool isFromAd, bool videoFinished) {
    if (GameplayManager::instance) GameplayManager::instance->ContinueGame(isFromAd, videoFinished);
}

void RunScreenParts::RequestContinueVideo() {
    // The ad manager is searched for at each request. Without one no video is requested, and since
    // nothing is returned the caller is not told.
    if (AdPluginManager* ads = engine::Engine::Get().FindObjectOfType<AdPluginManager>())
        ads->ShowRewardedVideo(AdLocation::PTC);
}

void RunScreenParts::RequestCashDoubler() {
    // The doubling is the run manager's work; the death screen's own change is the separate call
    // DeathScreenCashDoubled.
    if (GameplayManager::instance) GameplayManager::instance->DoubleCashInDeathMenu();
}

// Asks the input anew at each call and remembers nothing between calls.
bool RunScreenParts::BackKeyDown() { return engine::Input::BackPressed(); }
