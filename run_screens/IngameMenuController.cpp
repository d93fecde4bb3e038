/*
 * Switches the run's screens, popups and HUD objects on and off, and turns button presses and the
 * back key into those switches or into calls on the run manager. Init sets the starting state
 * behind the loading screen, and a timed sequence then lifts that cover. The full-screen switches
 * drive the HUD and the currency bar in opposite directions, so when one screen replaces another,
 * the old one must be closed before the new one opens. The pause, headstart and death missions
 * switches also keep the InFront flags that UpdateMissionPanels reads. A screen's contents are
 * filled through RunScreenParts once its object is active.
 */
#include "run_screens/IngameMenuController.h"

#include "data/Cost.h"
#include "data/InventoryManager.h"
#include "menus/MenuType.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "run/AudioManager.h"
#include "run/GameController.h"
#include "run/GameplayManager.h"
#include "services/AdPluginManager.h"
#include "services/AnalyticsManager.h"
#include "services/AppoDealContainer.h"
#include "services/CustomAnalyticsEvent.h"
#include "run_screens/RunScreenParts.h"
#include "platform/ObjectRefs.h"

using engine::ObjectRefs;

// Passes each scene reference and the two card positions to the visitor under a string name. The
// three InFront flags are left out: they are run-time state, written by the switches below.
void IngameMenuController::VisitFields(engine::FieldVisitor& v) {
    v.Field("deathMenu", deathMenu);
    v.Field("hud", hud);
    v.Field("pauseMenu", pauseMenu);
    v.Field("policeBar", policeBar);
    v.Field("heatMeter", heatMeter);
    v.Field("bgInactive", bgInactive);
    v.Field("bgActiveEmpty", bgActiveEmpty);
    v.Field("bgActiveFill", bgActiveFill);
    v.Field("busted", busted);
    v.Field("copsEvaded", copsEvaded);
    v.Field("jumpOnSportsCar", jumpOnSportsCar);
    v.Field("policeRedGlow", policeRedGlow);
    v.Field("policeBlueGlow", policeBlueGlow);
    v.Field("distanceBarGroup", distanceBarGroup);
    v.Field("scoreText", scoreText);
    v.Field("scoreBG", scoreBG);
    v.Field("cashText", cashText);
    v.Field("cashBG", cashBG);
    v.Field("numJumpsText", numJumpsText);
    v.Field("numJumpsBG", numJumpsBG);
    v.Field("multiplierText", multiplierText);
    v.Field("headstartMenu", headstartMenu);
    v.Field("quitConfirmationPopup", quitConfirmationPopup);
    v.Field("restartConfirmationPopup", restartConfirmationPopup);
    v.Field("deathMissionsPopup", deathMissionsPopup);
    v.Field("continuePopup", continuePopup);
    v.Field("copChaseStartedText", copChaseStartedText);
    v.Field("copChaseEndingJumpText", copChaseEndingJumpText);
    v.Field("sportsCarChaseText", sportsCarChaseText);
    v.Field("carCapturedText", carCapturedText);
    v.Field("noAdAvailablePopup", noAdAvailablePopup);
    v.Field("pause1", pause1);
    v.Field("pause2", pause2);
    v.Field("pause3", pause3);
    v.Field("loadingScreen", loadingScreen);
    v.Field("hudGroup", hudGroup);
    v.Field("shop", shop);
    v.Field("notEnoughCurrencyPopup", notEnoughCurrencyPopup);
    v.Field("adFinishWaitingBlackOverlay", adFinishWaitingBlackOverlay);
    v.Field("inGameHeadstart", inGameHeadstart);
    v.Field("holdOnMessage", holdOnMessage);
    v.Field("tutorialPauseMenu", tutorialPauseMenu);
    v.Field("carCapturedUI", carCapturedUI);
    v.Field("carCapturedUIShownPositionX", carCapturedUIShownPositionX);
    v.Field("carCapturedUIHiddenPositionX", carCapturedUIHiddenPositionX);
}

namespace {
// Logs a single event with the menu's name as its parameter, and does nothing when there is no
// analytics manager. The death and pause switches call it on opening only, so closing a screen is
// not counted.
void RaiseNavMenu(const char* menu) {
    if (AnalyticsManager::instance)
        AnalyticsManager::instance->LogCustomEvent(ToString(CustomAnalyticsEvent::nav_menu),
                                                   {{"menu_opened", std::string(menu)}});
}
}  // namespace

// ---- Set-up -------------------------------------------------------------

void IngameMenuController::Init() {
    // Closing comes first because the switches it uses also touch the HUD; SetHUD(true) after it
    // settles the HUD as shown before its children are set.
    DisableAllMenus();
    SetHUD(true);
    SetMultiplerText();
    // With no run manager the run counts as an ordinary one, so the full HUD is chosen.
    const bool tutorialRun = GameplayManager::instance && GameplayManager::instance->GetTutorialMode();
    if (tutorialRun) {
        SetHudChild("ScoreGroup", false);
        SetHudChild("CashGroup", false);
        SetHudChild("DistanceBarGroup", false);
        SetHudChild("NitroGroup", false);
        // The pause button is hidden for a tutorial run only. The other branch does not touch it,
        // so there it keeps the state it already had.
        SetHUDPauseButton(false);
    } else {
        SetHudChild("ScoreGroup", true);
        SetHudChild("CashGroup", true);
        SetHudChild("DistanceBarGroup", true);
        // The nitro group starts hidden in an ordinary run too; SetNitroGroup turns it on when it
        // is needed.
        SetHudChild("NitroGroup", false);
    }
    SetHudChild("TutorialNumJumps", false);
    RunScreenParts::InitShop(shop.Get());
    // The cover goes up before the sequence that removes it is started, so the two can't end in
    // the wrong order.
    SetLoadingScreen(true);
    StartSequence(WaitBeforeDisablingLoadingScreen(), "WaitBeforeDisablingLoadingScreen");
}

// Holds the loading screen for 0.2 s of real time with motion blur on. Real seconds keep the wait
// independent of the game's time scale.
engine::Sequence IngameMenuController::WaitBeforeDisablingLoadingScreen() {
    RunScreenParts::SetMotionBlurNow(true);
    co_await engine::WaitRealSeconds{0.2f};
    // Blur goes off before the cover is removed, so the run is already without it when it comes
    // into view.
    RunScreenParts::SetMotionBlurNow(false);
    SetLoadingScreen(false);
}

// Goes through SetDeathMenu and SetPauseMenu rather than hiding the objects directly, so their
// side effects happen as well, such as clearing pausedMenuInFront.
void IngameMenuController::DisableAllMenus() {
    SetHUD(false);
    SetDeathMenu(false);
    SetPauseMenu(false);
    SetPoliceGlow(false);
    ObjectRefs::SetActive(copsEvaded, false);
    // A plain hide is enough here: SetDeathMenu(false) above has already gone through
    // SetHUDGroup(false), which settles the currency bar.
    ObjectRefs::SetActive(hudGroup, false);
    ObjectRefs::SetActive(shop, false);
    SetInGameHeadstart(false);
    SetHoldOnMessageText("");
}

// Position of the cash icon on the death screen. A missing menu or icon gives the zero vector,
// which a caller can't tell from an icon that really is at zero.
engine::Vector3 IngameMenuController::GetCashTransformPosition() const {
    if (!deathMenu) return {};
    engine::Transform* icon = deathMenu->transform().Find("ScoreGroup/CashGroup/Icon");
    return icon ? icon->position() : engine::Vector3{};
}

// Looks the cover up by name on each call; if the death menu or that child is missing, the call
// has no effect.
void IngameMenuController::EnableGameOverScreenCover(bool givenStatus) {
    if (!deathMenu) return;
    if (engine::Transform* cover = deathMenu->transform().Find("BlackCover"))
        cover->sceneObject().SetActive(givenStatus);
}

// Reads the price from the same place as the premium button's handler, so a price shown to the
// player agrees with the one charged.
int IngameMenuController::GetNumPremiumRequiredForContinue() const {
    return RunScreenParts::ContinuePremiumCost(continuePopup.Get());
}

// Refreshes at most one mission list, testing the flags in the order pause, death missions,
// headstart. The tutorial pause menu sets no flag, so opening it does not cause a refresh here.
void IngameMenuController::UpdateMissionPanels() {
    if (pausedMenuInFront) RunScreenParts::RefreshPauseMissions(pauseMenu.Get());
    else if (deathMissionsPopupInFront) RunScreenParts::FillDeathMissionsPopup(deathMissionsPopup.Get());
    else if (headstartMenuInFront) RunScreenParts::RefreshHeadstartMissions(headstartMenu.Get());
}

void IngameMenuController::CashDoubled() { RunScreenParts::DeathScreenCashDoubled(deathMenu.Get()); }
void IngameMenuController::RemoveCashDoubler() { RunScreenParts::DeathScreenRemoveCashDoubler(deathMenu.Get()); }
void IngameMenuController::SetDeathMissionsPopupFlow(bool fromDeathScreen) {
    RunScreenParts::SetDeathMissionsFromDeathScreen(deathMissionsPopup.Get(), fromDeathScreen);
}

// ---- Screen switches ----------------------------------------------------

void IngameMenuController::SetHUD(bool shouldEnable) { ObjectRefs::SetActive(hud, shouldEnable); }

// The bar is settled on every hide, even if the group was hidden already, and only after the
// object has been switched off.
void IngameMenuController::SetHUDGroup(bool shouldEnable) {
    ObjectRefs::SetActive(hudGroup, shouldEnable);
    if (!shouldEnable) RunScreenParts::SettleCurrencyBar(hudGroup.Get());
}

// Opening hides the HUD and shows the currency bar; closing does the reverse. Filling and logging
// belong to opening alone.
void IngameMenuController::SetDeathMenu(bool shouldEnable) {
    SetHUD(!shouldEnable);
    SetHUDGroup(shouldEnable);
    ObjectRefs::SetActive(deathMenu, shouldEnable);
    if (!shouldEnable) return;
    RunScreenParts::FillDeathScreen(deathMenu.Get());
    RaiseNavMenu("DeathMenu");
}

void IngameMenuController::SetPauseMenu(bool shouldEnable) {
    // The run manager is asked on closing as well as on opening. Its answer has to be the same
    // both times, or the close goes to the other menu and leaves the open one showing.
    if (GameplayManager::instance && GameplayManager::instance->GetShouldShowTutorialPauseMenu()) {
        ObjectRefs::SetActive(tutorialPauseMenu, shouldEnable);
        SetHUD(!shouldEnable);
        return;
    }
    // Set only for the ordinary pause menu, because the tutorial one has returned above without a
    // fill, a currency bar or a logged event.
    pausedMenuInFront = shouldEnable;
    SetHUD(!shouldEnable);
    SetHUDGroup(shouldEnable);
    ObjectRefs::SetActive(pauseMenu, shouldEnable);
    if (!shouldEnable) return;
    RunScreenParts::FillPauseScreen(pauseMenu.Get());
    RaiseNavMenu("PauseMenu");
}

void IngameMenuController::SetHeadstartMenu(bool shouldEnable) {
    headstartMenuInFront = shouldEnable;
    SetHUD(!shouldEnable);
    SetHUDGroup(shouldEnable);
    ObjectRefs::SetActive(headstartMenu, shouldEnable);
    if (shouldEnable) RunScreenParts::FillHeadstartScreen(headstartMenu.Get());
}

// showPremium and showAdButton matter only when opening; on closing they are ignored.
void IngameMenuController::SetContinuePop(bool shouldEnable, bool showPremium, bool showAdButton) {
    SetHUD(!shouldEnable);
    SetHUDGroup(shouldEnable);
    ObjectRefs::SetActive(continuePopup, shouldEnable);
    if (shouldEnable) RunScreenParts::FillContinuePopup(continuePopup.Get(), showPremium, showAdButton);
}

void IngameMenuController::SetDeathMissionsPopup(bool shouldEnable) {
    deathMissionsPopupInFront = shouldEnable;
    ObjectRefs::SetActive(deathMissionsPopup, shouldEnable);
    // The currency bar is shown on closing too, and the HUD is left alone, so a death screen under
    // the popup keeps the state it had set.
    SetHUDGroup(true);
    if (shouldEnable) RunScreenParts::FillDeathMissionsPopup(deathMissionsPopup.Get());
}

// Closing the shop over a visible continue popup clears that popup's on-top mark, which was set
// when the player could not afford to continue.
void IngameMenuController::SetShop(bool shouldEnable) {
    ObjectRefs::SetActive(shop, shouldEnable);
    if (!shouldEnable && ObjectRefs::IsShown(continuePopup))
        RunScreenParts::ContinueAdOnTop(continuePopup.Get(), false);
}

void IngameMenuController::ShowShop() {
    SetShop(true);
    RunScreenParts::ShowShopBundles(shop.Get());
}

// Clears the same on-top mark as SetShop, for the case where the player cancels instead of going
// on to the shop.
void IngameMenuController::SetNotEnoughCurrency(bool shouldEnable) {
    ObjectRefs::SetActive(notEnoughCurrencyPopup, shouldEnable);
    if (!shouldEnable && ObjectRefs::IsShown(continuePopup))
        RunScreenParts::ContinueAdOnTop(continuePopup.Get(), false);
}

void IngameMenuController::SetNoAdAvailablePopup(bool shouldEnable) {
    ObjectRefs::SetActive(noAdAvailablePopup, shouldEnable);
}
void IngameMenuController::SetAdFinishWaitingBlackOverlay(bool shouldEnable) {
    ObjectRefs::SetActive(adFinishWaitingBlackOverlay, shouldEnable);
}
void IngameMenuController::SetLoadingScreen(bool shouldEnable) { ObjectRefs::SetActive(loadingScreen, shouldEnable); }
void IngameMenuController::SetInGameHeadstart(bool shouldEnable) {
    ObjectRefs::SetActive(inGameHeadstart, shouldEnable);
}
void IngameMenuController::SetQuitConfirmationPopup(bool shouldEnable) {
    ObjectRefs::SetActive(quitConfirmationPopup, shouldEnable);
}
void IngameMenuController::SetRestartConfirmationPopup(bool shouldEnable) {
    ObjectRefs::SetActive(restartConfirmationPopup, shouldEnable);
}

// ---- Button handlers ----------------------------------------------------

void IngameMenuController::QuitClicked() { SetQuitConfirmationPopup(true); }
void IngameMenuController::ResumeFromQuitConfirmationPopupClicked() { SetQuitConfirmationPopup(false); }
void IngameMenuController::RestartButton() { SetRestartConfirmationPopup(true); }
void IngameMenuController::NoFromRestartConfirmationPopup() { SetRestartConfirmationPopup(false); }
void IngameMenuController::CancelFromNotEnoughCurrencyPopup() { SetNotEnoughCurrency(false); }

void IngameMenuController::ShopFromNotEnoughCurrencyPopup() {
    // Hidden directly, not through SetNotEnoughCurrency(false): that would clear the continue
    // popup's on-top mark while the shop is about to cover it. SetShop(false) clears it later.
    ObjectRefs::SetActive(notEnoughCurrencyPopup, false);
    ShowShop();
}

void IngameMenuController::NoAdAvailablePopupOkButton() { SetNoAdAvailablePopup(false); }

void IngameMenuController::DeathMissionsPopupButton() {
    // The flow is set before opening, so it is already in place when the popup is filled.
    SetDeathMissionsPopupFlow(true);
    SetDeathMissionsPopup(true);
}

void IngameMenuController::DeathMissionsPopupBack() {
    SetDeathMissionsPopup(false);
    if (GameplayManager::instance) GameplayManager::instance->MissionsScreenPopupDisabled();
}

// The load comes last, after the tutorial stage is updated, the loading screen is up and the
// sounds are stopped, since those steps work on the run being left.
void IngameMenuController::GarageButton() {
    if (GameplayManager::instance) GameplayManager::instance->UpdateTutorialStage();
    SetLoadingScreen(true);
    if (AudioManager::instance) AudioManager::instance->StopAllSounds();
    if (GameController::instance) GameController::instance->LoadMenu(MenuType::GarageScreen);
}

void IngameMenuController::CashDoublerButton() {
    AdPluginManager* ads = engine::Engine::Get().FindObjectOfType<AdPluginManager>();
    // With no ad plugin or no ad ready, the player gets the popup and the button stays as it was,
    // so it can be pressed again later.
    if (!ads || !ads->IsAdAvailable()) {
        SetNoAdAvailablePopup(true);
        return;
    }
    // Swaps the button for its disabled look before the ad is requested, so it can't be pressed a
    // second time. Blinking is stopped before the button is hidden.
    if (deathMenu) {
        engine::Transform& screen = deathMenu->transform();
        engine::Transform* button = screen.Find("DoublerGroup/CashDoublerButton");
        RunScreenParts::StopGlowBlinking(button ? &button->sceneObject() : nullptr);
        if (button) button->sceneObject().SetActive(false);
        if (engine::Transform* disabled = screen.Find("DoublerGroup/CashDoublerDisabled"))
            disabled->sceneObject().SetActive(true);
        engine::Transform* sunrays = screen.Find("DoublerGroup/ContainerMask/Sunrays");
        RunScreenParts::StopRotating(sunrays ? &sunrays->sceneObject() : nullptr);
    }
    // The overlay is up before the request is made, so the screen is already covered while the ad
    // is awaited.
    SetAdFinishWaitingBlackOverlay(true);
    RunScreenParts::RequestCashDoubler();
}

void IngameMenuController::ContinuePopupSkipButton() { RunScreenParts::ContinueSkipped(); }

void IngameMenuController::ContinuePopupContinuePremiumButton() {
    // Read once at the start, before the try count goes up below, so the check and the deduction
    // use the same price.
    const int price = RunScreenParts::ContinuePremiumCost(continuePopup.Get());
    const auto& wallet = InventoryManager::Currencies();
    const Cost cost(price, CurrencyType::Premium);
    // A missing wallet is handled like one that holds too little: nothing is deducted and the run
    // does not continue.
    if (!wallet || !wallet->CanAfford(cost)) {
        // Marks the continue popup as covered before the new popup opens over it. Closing that
        // popup, or the shop reached from it, takes the mark away.
        RunScreenParts::ContinueAdOnTop(continuePopup.Get(), true);
        SetNotEnoughCurrency(true);
        return;
    }
    wallet->Deduct(cost);
    RunScreenParts::ContinueGame(false, true);
    RunScreenParts::IncrementContinueTries(continuePopup.Get());
}

void IngameMenuController::ContinuePopupContinueAdButton() {
    RunScreenParts::ContinueAdOnTop(continuePopup.Get(), true);
    SetAdFinishWaitingBlackOverlay(true);
    RunScreenParts::RequestContinueVideo();
}

// ---- Back key -----------------------------------------------------------

void IngameMenuController::OnUpdate() {
    if (RunScreenParts::BackKeyDown()) HandleBackKey();
}

// Takes one step per press, testing popups before the screens they lie on. On the headstart menu,
// the first press opens the quit popup; the second finds that popup earlier in the chain and
// closes it. Without a run manager popups still close, but the steps that need the run do nothing.
void IngameMenuController::HandleBackKey() {
    // The advertising consent popup, over the continue offer or the death
    // screen, takes the key itself; the screens under it keep theirs.
    if (AppoDealContainer::IsOpen()) return;
    GameplayManager* run = GameplayManager::instance.Get();
    if (ObjectRefs::IsShown(shop)) {
        // The panel takes its own back step on the same press, then is hidden at once.
        RunScreenParts::ShopBackStep(shop.Get());
        SetShop(false);
    } else if (ObjectRefs::IsShown(quitConfirmationPopup)) SetQuitConfirmationPopup(false);
    else if (ObjectRefs::IsShown(restartConfirmationPopup)) SetRestartConfirmationPopup(false);
    else if (ObjectRefs::IsShown(notEnoughCurrencyPopup)) SetNotEnoughCurrency(false);
    else if (ObjectRefs::IsShown(noAdAvailablePopup)) SetNoAdAvailablePopup(false);
    else if (ObjectRefs::IsShown(continuePopup)) ContinuePopupSkipButton();
    else if (ObjectRefs::IsShown(headstartMenu)) SetQuitConfirmationPopup(true);
    else if (ObjectRefs::IsShown(deathMissionsPopup)) DeathMissionsPopupBack();
    else if (ObjectRefs::IsShown(deathMenu)) {
        if (run) run->MainMenu(false);
    } else if (ObjectRefs::IsShown(pauseMenu) || ObjectRefs::IsShown(tutorialPauseMenu)) {
        // Both pause menus leave through the run manager instead of being hidden here.
        if (run) run->Resume();
    } else if (run && !run->gamePaused && run->pauseEnabled && !run->GetCarCelebrations()) {
        // Reached only when none of the screens above is showing. The press then pauses, unless
        // the run is already paused, pausing is disabled or a car celebration is under way.
        run->PauseButton();
    }
}
