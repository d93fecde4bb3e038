/*
 * Presents the offer to continue a run, with a draining timer and the goals the player is close
 * to. `SetScreen` prepares it: it places the buttons, refills the timer and calls
 * `SetCurrentRunGoals`, which picks the goals and arranges their groups. From then on `OnUpdate`
 * drives `AdvanceTimer`, which reports the offer as skipped once the timer is empty. Child objects
 * are addressed by path, so renaming them in the scene breaks the link.
 */
#include "run_screens/ContinuePopup.h"

#include <string>

#include "data/InventoryManager.h"
#include "data/Localization.h"
#include "data/ProgressManager.h"
#include "menus/TutorialManager.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "run/GameController.h"
#include "run/GameplayManager.h"
#include "run_screens/CarCapturedUI.h"
#include "run_screens/IngameMenuController.h"
#include "run_screens/ScreenChildren.h"

namespace {

const engine::Vector3 kShownButton{0, -7, 0};
// Far outside the layout: a button is put out of sight by moving it here, and for the premium
// button that is the only means used.
const engine::Vector3 kParkedButton{10000, 10000, 0};
const char* const kAdButton = "ContinueGroup/ContinueWithAds";
const char* const kPremiumButton = "ContinueGroup/ContinueWithPremiumButton";

// A missing controller or tutorial counts as a finished tutorial, so the capture stage's special
// case does not apply.
TutorialStage CurrentStage() {
    const TutorialManager* tutorial = GameController::instance ? GameController::instance->tutorialManager : nullptr;
    return tutorial ? tutorial->GetTutorialStage() : TutorialStage::PostTutorial;
}

}  // namespace

void ContinuePopup::VisitFields(engine::FieldVisitor& v) {
    v.Field("numPremiumCost", numPremiumCost);
    v.Field("timerCurrentTime", timerCurrentTime);
    v.Field("adOnTop", adOnTop);
}

// The advert button gets the visible place only when it is offered without the premium one. In the
// other three combinations, including neither, the premium button stands there and the advert
// button is parked.
void ContinuePopup::SetScreen(bool showPremium, bool showAdButton) {
    engine::SceneObject& popup = sceneObject();
    if (CurrentStage() == TutorialStage::CaptureCar && GameplayManager::ingameMenuController)
        GameplayManager::ingameMenuController->SetHUDGroup(false);
    ScreenChildren::SetActive(popup, kAdButton, showAdButton);
    const bool advertOnly = showAdButton && !showPremium;
    ScreenChildren::SetAnchoredPosition(popup, kAdButton, advertOnly ? kShownButton : kParkedButton);
    ScreenChildren::SetAnchoredPosition(popup, kPremiumButton, advertOnly ? kParkedButton : kShownButton);
    ScreenChildren::SetText(popup, std::string(kPremiumButton) + "/Value", std::to_string(numPremiumCost));
    timerCurrentTime = 1;
    adOnTop = false;
    SetCurrentRunGoals();
}

// With a best of 1000, scores from 801 to 999 qualify. With a best of 0, a score of 0 or more
// fails the first test, so the division is not reached.
bool ContinuePopup::IsScoreGoal(int score, int best) {
    return score<best&& static_cast<float>(score) / static_cast<float>(best)> 0.8f;
}

// With 10 steps, 8 and 9 qualify but 7 and 10 do not. A total of 0 yields infinity or NaN, which
// fails the comparisons.
bool ContinuePopup::IsMissionGoal(int stepsCompleted, int totalSteps) {
    const float done = static_cast<float>(stepsCompleted) / static_cast<float>(totalSteps);
    return done > 0.7f && done < 1.0f;
}

void ContinuePopup::SetCurrentRunGoals() {
    engine::SceneObject& popup = sceneObject();
    // Every group goes back to its default place first, so a layout from an earlier call cannot
    // linger. These places also serve the case where both a score and a mission goal are shown.
    ScreenChildren::SetAnchoredPosition(popup, "ContinueGroup", {0, -73, 0});
    ScreenChildren::SetAnchoredPosition(popup, "ContinueScoreGroup", {0, -22, 0});
    ScreenChildren::SetAnchoredPosition(popup, "ContinueMissionGroup", {0, 21, 0});
    ScreenChildren::SetAnchoredPosition(popup, "ContinueVehicleCaptureGroup", {0, 72.5f, 0});

    GameplayManager* run = GameplayManager::instance.Get();
    const int score = run ? run->GetScore() : 0;
    const int best = ProgressManager::Stats() ? ProgressManager::Stats()->LocalHighscore() : 0;
    const bool scoreGoal = IsScoreGoal(score, best);

    const Mission* goalMission = nullptr;
    if (const auto& missions = ProgressManager::MissionsManager()) {
        const auto& active = missions->ActiveMissions();
        // Looks at no more than the first three active missions and keeps the first that
        // qualifies, even if a later one is nearer to completion.
        for (std::size_t i = 0; i < active.size() && i < 3 && !goalMission; ++i)
            if (active[i] && IsMissionGoal(active[i]->progressCounter, active[i]->targetCount))
                goalMission = active[i].get();
    }
    // Includes the check that `run` exists, which is why the capture block below may use it
    // directly.
    const bool captureGoal = run && run->GetIsCarCaptureInProgress();

    ScreenChildren::SetActive(popup, "ContinueScoreGroup", scoreGoal);
    ScreenChildren::SetActive(popup, "ContinueMissionGroup", goalMission != nullptr);
    ScreenChildren::SetActive(popup, "ContinueVehicleCaptureGroup", captureGoal);

    if (scoreGoal) {
        ScreenChildren::SetText(popup, "ContinueScoreGroup/Container/CurrentVsHighScoreGroup/Progress",
                                std::to_string(score));
        ScreenChildren::SetText(popup, "ContinueScoreGroup/Container/CurrentVsHighScoreGroup/Total",
                                std::to_string(best));
    }
    if (goalMission) {
        const std::string base = "ContinueMissionGroup/Container/";
        ScreenChildren::SetText(popup, base + "StatusNumbersGroup/Progress",
                                std::to_string(goalMission->progressCounter));
        ScreenChildren::SetText(popup, base + "StatusNumbersGroup/Total",
                                "/" + std::to_string(goalMission->targetCount));
        // Progress 8 of 10 fills the image to 0.8. The divisor cannot be 0, because
        // `IsMissionGoal` rejects such missions.
        ScreenChildren::SetFill(
            popup, base + "StatusImage/StatusImageCompleted",
            static_cast<float>(goalMission->progressCounter) / static_cast<float>(goalMission->targetCount));
        ScreenChildren::SetText(popup, base + "MissionDescription",
                                Localization::GetText("Mission_" + std::to_string(goalMission->uid)));
    }
    if (captureGoal) {
        const int id = run->GetInCaptureProgressVehicleID();
        const auto& cars = InventoryManager::SportsCars();
        // An unknown car leaves the name blank, and an id beyond the picture list yields an empty
        // sprite.
        const SportsCarDataPtr car = cars ? cars->GetCarForID(id) : nullptr;
        ScreenChildren::SetText(popup, "ContinueVehicleCaptureGroup/Container/VehicleName", car ? car->name : "");
        ScreenChildren::SetSprite(popup, "ContinueVehicleCaptureGroup/Container/VehicleImage",
                                  CarCapturedUI::VehiclePicture(id));
    }

    // Closes the gaps left by hidden groups. With only a score goal the buttons rise from -73 to
    // -27 and the score group from -22 to 24; with neither goal they rise to 0. A capture goal
    // does not influence the choice.
    if (goalMission && !scoreGoal) {
        ScreenChildren::SetAnchoredPosition(popup, "ContinueGroup", {0, -33, 0});
    } else if (!goalMission && scoreGoal) {
        ScreenChildren::SetAnchoredPosition(popup, "ContinueGroup", {0, -27, 0});
        ScreenChildren::SetAnchoredPosition(popup, "ContinueScoreGroup", {0, 24, 0});
        ScreenChildren::SetAnchoredPosition(popup, "ContinueVehicleCaptureGroup", {0, 72.5f, 0});
    } else if (!goalMission && !scoreGoal) {
        ScreenChildren::SetAnchoredPosition(popup, "ContinueGroup", {0, 0, 0});
        ScreenChildren::SetAnchoredPosition(popup, "ContinueVehicleCaptureGroup", {0, 40, 0});
    }
}

void ContinuePopup::OnUpdate() { AdvanceTimer(engine::Time::DeltaTime()); }

void ContinuePopup::AdvanceTimer(float dt) {
    // The bar is drawn before the time is reduced, so the first frame shows it full.
    ScreenChildren::SetFill(sceneObject(), "ContinueGroup/TimerGroup/Timer", timerCurrentTime);
    if (timerCurrentTime <= 0 && GameplayManager::instance) GameplayManager::instance->ContinueSkipped();
    // A full timer lasts about 7.1 seconds, as 1 / 0.14. While `adOnTop` is set it stands still.
    if (!adOnTop) timerCurrentTime -= 0.14f * dt;
}
