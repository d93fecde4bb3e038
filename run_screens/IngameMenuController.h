#pragma once
// The in-run screen controller on the run scene's object "Canvas": the one
// place where the run's screens, popups and HUD objects are opened and
// closed. Each full screen opens through one switch that also hides the HUD
// and shows the currency bar, and fills the screen's own component. Polls the
// back key once per frame and walks the run's screens in a fixed order (not
// while the advertising consent popup, which answers the key, is open). Every
// referenced object is scene data and must exist. Main loop only.
#include <string>

#include "platform/Component.h"
#include "platform/FieldVisitor.h"
#include "platform/Vector3.h"

class IngameMenuController : public engine::Component {
public:
    using ObjectField = engine::ObjectRef<engine::SceneObject>;

    ObjectField deathMenu;
    ObjectField hud;
    ObjectField pauseMenu;
    ObjectField policeBar;
    ObjectField heatMeter;
    ObjectField bgInactive;
    ObjectField bgActiveEmpty;
    ObjectField bgActiveFill;
    ObjectField busted;
    ObjectField copsEvaded;
    ObjectField jumpOnSportsCar;
    ObjectField policeRedGlow;
    ObjectField policeBlueGlow;
    engine::ObjectRef<engine::Transform> distanceBarGroup;
    ObjectField scoreText;
    ObjectField scoreBG;
    ObjectField cashText;
    ObjectField cashBG;
    ObjectField numJumpsText;
    ObjectField numJumpsBG;
    ObjectField multiplierText;
    ObjectField headstartMenu;
    ObjectField quitConfirmationPopup;
    ObjectField restartConfirmationPopup;
    ObjectField deathMissionsPopup;
    ObjectField continuePopup;
    ObjectField copChaseStartedText;
    ObjectField copChaseEndingJumpText;
    ObjectField sportsCarChaseText;
    ObjectField carCapturedText;
    ObjectField noAdAvailablePopup;
    bool pausedMenuInFront = false;
    bool deathMissionsPopupInFront = false;
    bool headstartMenuInFront = false;
    ObjectField pause1;
    ObjectField pause2;
    ObjectField pause3;
    ObjectField loadingScreen;
    ObjectField hudGroup;
    ObjectField shop;
    ObjectField notEnoughCurrencyPopup;
    ObjectField adFinishWaitingBlackOverlay;
    ObjectField inGameHeadstart;
    ObjectField holdOnMessage;
    ObjectField tutorialPauseMenu;
    engine::ObjectRef<engine::Transform> carCapturedUI;
    float carCapturedUIShownPositionX = -40;
    float carCapturedUIHiddenPositionX = 50;

    void VisitFields(engine::FieldVisitor& v) override;

    // Set-up and plain access.
    void Init();
    void DisableAllMenus();
    engine::SceneObject* GetHUDGroup() const { return hudGroup.Get(); }
    engine::SceneObject* GetDeathMenu() const { return deathMenu.Get(); }
    engine::Vector3 GetCashTransformPosition() const;
    void EnableGameOverScreenCover(bool givenStatus);
    int GetNumPremiumRequiredForContinue() const;
    void UpdateMissionPanels();
    void CashDoubled();
    void RemoveCashDoubler();
    void SetDeathMissionsPopupFlow(bool fromDeathScreen);

    // Screen switches.
    void SetDeathMenu(bool shouldEnable);
    void SetPauseMenu(bool shouldEnable);
    void SetHeadstartMenu(bool shouldEnable);
    void SetContinuePop(bool shouldEnable, bool showPremium, bool showAdButton);
    void SetDeathMissionsPopup(bool shouldEnable);
    void SetHUD(bool shouldEnable);
    void SetHUDGroup(bool shouldEnable);
    void SetShop(bool shouldEnable);
    void ShowShop();
    void SetNotEnoughCurrency(bool shouldEnable);
    void SetNoAdAvailablePopup(bool shouldEnable);
    void SetAdFinishWaitingBlackOverlay(bool shouldEnable);
    void SetLoadingScreen(bool shouldEnable);
    void SetInGameHeadstart(bool shouldEnable);
    void SetQuitConfirmationPopup(bool shouldEnable);
    void SetRestartConfirmationPopup(bool shouldEnable);

    // Button handlers.
    void QuitClicked();
    void ResumeFromQuitConfirmationPopupClicked();
    void RestartButton();
    void NoFromRestartConfirmationPopup();
    void CancelFromNotEnoughCurrencyPopup();
    void ShopFromNotEnoughCurrencyPopup();
    void NoAdAvailablePopupOkButton();
    void DeathMissionsPopupButton();
    void DeathMissionsPopupBack();
    void GarageButton();
    void CashDoublerButton();
    void ContinuePopupSkipButton();
    void ContinuePopupContinuePremiumButton();
    void ContinuePopupContinueAdButton();

    // The back key's step (the per-frame poll calls it when the key went down).
    void HandleBackKey();

    // HUD readouts, toggles and texts.
    void UpdateScoreOnHud(int value);
    void SetCoinsHUD(int value);
    void SetTutorialNumJumping(int value);
    void SetMultiplerText();
    void SetHUDPauseButton(bool shouldEnable);
    void SetRacingHUDPauseButton(bool shouldEnable);
    void SetNitroGroup(bool shouldEnable);
    void SetCashGroup(bool shouldEnable);
    void SetTutorialJumping(bool shouldEnable);
    void SetDistanceBar(bool shouldEnable);
    void SetBustedText(bool shouldEnable);
    void SetJumpOnSportsCar(bool shouldEnable);
    void SetCopChaseEndingJumpText(bool shouldEnable);
    void SetCarCapturedText(bool shouldEnable);
    void SetPoliceGlow(bool shouldEnable);
    void SetPoliceBarValue(float value);
    void SetHeatMeterValue(float value);
    void SetCopChaseMode(bool shouldEnable);
    void SetHoldOnMessageText(const std::string& textMessage);
    void SetNumNitroCollectedRequired(int number);
    void ResumeFromAnyMenu();

    // Timed HUD texts and the captured-car card (IngameMenuControllerTexts.cpp).
    void SetCopChaseStartedText(bool shouldEnable);
    void ShowCopsEvadedText();
    // Shows the object for 2.2 s of real time; each call runs its own timer.
    void EvadeText(engine::SceneObject* textToEnable);
    void ShowCarCapturedUI(int capturedCarID);

    // "{0:n0}": thousands separated, no decimals.
    static std::string FormatWhole(int value);
    // Width of a readout's background for a text of that many characters.
    static float ReadoutBackgroundWidth(std::size_t characters);

protected:
    void OnUpdate() override;

private:
    engine::Sequence WaitBeforeDisablingLoadingScreen();
    engine::Sequence ResumeCountdown();
    engine::Sequence EvadeTextSequence(engine::Ref<engine::SceneObject> textToEnable);
    engine::Sequence CarCapturedUISequence();
    engine::Sequence CarCapturedUISlidingSequence(float targetPositionX);
    void SetCardX(float x);
    void SetHudChild(const char* name, bool active);
    void SetReadout(ObjectField& text, ObjectField& background, const std::string& value);
    void ShowCountdownDigit(int digit);
};
