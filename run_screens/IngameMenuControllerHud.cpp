// IngameMenuController: the HUD readouts, toggles and texts the run manager
// drives, and the 3-2-1 resume countdown.
#include <algorithm>
#include <cstdlib>

#include "platform/ObjectRefs.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "run/GameplayManager.h"
#include "run/InputController.h"
#include "run/RunText.h"
#include "run_screens/IngameMenuController.h"
#include "run_screens/InGameTutorial.h"

using engine::ObjectRefs;

namespace {
// Time for each digit; three digits make a countdown of 2.25 s.
constexpr float kCountdownDigitSeconds = 0.75f;

// Sets an image's fill amount, and does nothing if the object or its Image is missing.
void SetFill(engine::SceneObject* object, float value) {
    if (!object) return;
    if (engine::Image* image = object->GetComponent<engine::Image>()) image->SetFillAmount(value);
}

void SetJumpDisabled(bool value) {
    if (GameplayManager::inputController) GameplayManager::inputController->jumpDisabled = value;
}
}  // namespace

std::string IngameMenuController::FormatWhole(int value) {
    // Widened before taking the absolute value, because the lowest int has no positive counterpart
    // in int.
    const std::string digits = std::to_string(std::abs(static_cast<long long>(value)));
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits left are a multiple of three. For 1234567 that is at
        // index 1 (six left) and index 4 (three left), giving 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

// Grows evenly from 22 at two characters to 55 at ten and stays at those limits outside that
// range. "1,234" has five characters, so t is 0.375 and the width 34.375.
float IngameMenuController::ReadoutBackgroundWidth(std::size_t characters) {
    const float t = std::clamp((static_cast<float>(characters) - 2.0f) / (10.0f - 2.0f), 0.0f, 1.0f);
    return 22.0f + (55.0f - 22.0f) * t;
}

// Only the background's width follows the text; its height is kept. A background without a
// RectTransform keeps its size.
void IngameMenuController::SetReadout(ObjectField& text, ObjectField& background, const std::string& value) {
    ObjectRefs::SetText(text, value);
    if (!background) return;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&background->transform()))
        rect->SetSizeDelta({ReadoutBackgroundWidth(value.size()), rect->sizeDelta().y});
}

void IngameMenuController::UpdateScoreOnHud(int value) { SetReadout(scoreText, scoreBG, FormatWhole(value)); }

void IngameMenuController::SetCoinsHUD(int value) {
    const bool tutorialRun = GameplayManager::instance && GameplayManager::instance->GetTutorialMode();
    // In the tutorial 120 reads "120/300"; in an ordinary run 1200 reads "1,200".
    SetReadout(cashText, cashBG, tutorialRun ? std::to_string(value) + "/300" : FormatWhole(value));
}

void IngameMenuController::SetTutorialNumJumping(int value) {
    SetReadout(numJumpsText, numJumpsBG, std::to_string(value) + "/2");
}

void IngameMenuController::SetMultiplerText() {
    // Falls back to "1x" when there is no run manager.
    const int multiplier = GameplayManager::instance ? GameplayManager::instance->GetMultiplier() : 1;
    ObjectRefs::SetText(multiplierText, std::to_string(multiplier) + "x");
}

// Finds a child of the HUD by name, so the names passed in must match the scene; a name that isn't
// found is ignored.
void IngameMenuController::SetHudChild(const char* name, bool active) {
    if (!hud) return;
    if (engine::Transform* child = hud->transform().Find(name)) child->sceneObject().SetActive(active);
}

void IngameMenuController::SetHUDPauseButton(bool shouldEnable) { SetHudChild("PauseButton", shouldEnable); }
void IngameMenuController::SetRacingHUDPauseButton(bool shouldEnable) { SetHudChild("HomeButton", shouldEnable); }
void IngameMenuController::SetNitroGroup(bool shouldEnable) { SetHudChild("NitroGroup", shouldEnable); }
void IngameMenuController::SetCashGroup(bool shouldEnable) { SetHudChild("CashGroup", shouldEnable); }
void IngameMenuController::SetTutorialJumping(bool shouldEnable) { SetHudChild("TutorialNumJumps", shouldEnable); }

void IngameMenuController::SetDistanceBar(bool shouldEnable) {
    if (distanceBarGroup) distanceBarGroup->sceneObject().SetActive(shouldEnable);
}

void IngameMenuController::SetBustedText(bool shouldEnable) { ObjectRefs::SetActive(busted, shouldEnable); }
void IngameMenuController::SetJumpOnSportsCar(bool shouldEnable) {
    ObjectRefs::SetActive(jumpOnSportsCar, shouldEnable);
}
void IngameMenuController::SetCopChaseEndingJumpText(bool shouldEnable) {
    ObjectRefs::SetActive(copChaseEndingJumpText, shouldEnable);
}
void IngameMenuController::SetCarCapturedText(bool shouldEnable) {
    ObjectRefs::SetActive(carCapturedText, shouldEnable);
}

void IngameMenuController::SetPoliceGlow(bool shouldEnable) {
    ObjectRefs::SetActive(policeRedGlow, shouldEnable);
    ObjectRefs::SetActive(policeBlueGlow, shouldEnable);
}

void IngameMenuController::SetPoliceBarValue(float value) { SetFill(policeBar.Get(), value); }
void IngameMenuController::SetHeatMeterValue(float value) { SetFill(heatMeter.Get(), value); }

void IngameMenuController::SetCopChaseMode(bool shouldEnable) {
    ObjectRefs::SetActive(bgInactive, !shouldEnable);
    ObjectRefs::SetActive(bgActiveEmpty, shouldEnable);
    ObjectRefs::SetActive(bgActiveFill, shouldEnable);
    SetPoliceGlow(shouldEnable);
    // Entering the chase fills the meter and leaving empties it, overwriting any value set
    // earlier; a different level has to be set after this call.
    SetHeatMeterValue(shouldEnable ? 1.0f : 0.0f);
}

void IngameMenuController::SetHoldOnMessageText(const std::string& textMessage) {
    if (!holdOnMessage) return;
    if (engine::Transform* text = holdOnMessage->transform().Find("Text"))
        ObjectRefs::SetText(&text->sceneObject(), textMessage);
}

void IngameMenuController::SetNumNitroCollectedRequired(int number) {
    ObjectRefs::SetText(sportsCarChaseText, RunText::GetText("HUD_CollectNitrosText", {std::to_string(number)}));
}

// Shows the one matching digit and hides the others, so 0 hides all three.
void IngameMenuController::ShowCountdownDigit(int digit) {
    ObjectRefs::SetActive(pause1, digit == 1);
    ObjectRefs::SetActive(pause2, digit == 2);
    ObjectRefs::SetActive(pause3, digit == 3);
}

void IngameMenuController::ResumeFromAnyMenu() {
    GameplayManager* run = GameplayManager::instance.Get();
    // A tutorial run hands resuming over to the tutorial, with no countdown from here.
    if (run && run->GetTutorialMode()) {
        if (GameplayManager::inGameTutorial) GameplayManager::inGameTutorial->ResumeFromPause();
        return;
    }
    // Stops a countdown still in progress, so resuming twice starts again from 3 instead of
    // running two that fight over the digits and the jump lock.
    StopSequence("ResumeCountdown");
    StartSequence(ResumeCountdown(), "ResumeCountdown");
}

engine::Sequence IngameMenuController::ResumeCountdown() {
    if (GameplayManager* run = GameplayManager::instance.Get()) {
        run->SetAfterResumeCountdown(true);
        // Time starts to recover while the digits are still showing. The waits use real seconds,
        // so the changing time scale doesn't stretch them.
        run->LerpTimeScaleToOne(0.02f);
    }
    // Jumping stays locked throughout the countdown.
    SetJumpDisabled(true);
    ShowCountdownDigit(3);
    co_await engine::WaitRealSeconds{kCountdownDigitSeconds};
    ShowCountdownDigit(2);
    co_await engine::WaitRealSeconds{kCountdownDigitSeconds};
    ShowCountdownDigit(1);
    co_await engine::WaitRealSeconds{kCountdownDigitSeconds};
    // Fetched again because the run manager may have gone during the waits.
    GameplayManager* run = GameplayManager::instance.Get();
    // The lock stays on if a car capture is in progress; otherwise, or with no run manager,
    // jumping is allowed again.
    SetJumpDisabled(run && run->GetIsCarCaptureInProgress());
    ShowCountdownDigit(0);
    if (run) run->SetAfterResumeCountdown(false);
}
