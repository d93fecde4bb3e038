// GameplayManager: a fatal event, the continue offer, taking or declining a
// continue, the revive on a fresh vehicle and the arrest. Calls into
// components the scene lacks do nothing.
#include <vector>

#include "data/IngameTracker.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "run/AudioManager.h"
#include "run/Character.h"
#include "run/GameplayManager.h"
#include "run/VehicleManager.h"
#include "run_screens/ContinuePopup.h"
#include "run_screens/IngameMenuController.h"
#include "services/AdLocation.h"
#include "services/AdPluginManager.h"
#include "services/AnalyticsManager.h"
#include "services/CustomAnalyticsEvent.h"
#include "run/CopChase.h"
#include "run_screens/InGameTutorial.h"

namespace {

// Both limits are measured along z, ahead of the player and behind.
constexpr float kVicinity = 50;
constexpr float kWideVicinity = 300;

void ClearVehiclesNearPlayer() {
    if (GameplayManager::vehicleManager) GameplayManager::vehicleManager->DestroyAllVehiclesInVicinity(true);
}

void MountOnNewVehicle(bool chase) {
    if (GameplayManager::vehicleManager) GameplayManager::vehicleManager->SetPlayerOnCarAgain(false, chase);
}

void StopRiddenVehicle() {
    if (GameplayManager::vehicleManager) GameplayManager::vehicleManager->StopCurrentCar();
}

void StopChaseDirector() {
    if (GameplayManager::copChase) GameplayManager::copChase->SetCopChaseStarted(false);
}

void TrackerBusted() {
    if (GameplayManager::ingameTracker) GameplayManager::ingameTracker->Busted();
}

// A scene without an AdPluginManager counts as having no video ready, which leads to the premium
// offer.
bool RewardedVideoReady() {
    AdPluginManager* ads = engine::Engine::Get().FindObjectOfType<AdPluginManager>();
    return ads && ads->IsAdAvailable();
}

}  // namespace

// Turns a fatal event into a continue offer. The tutorial run retries instead, and a run with five
// continues already taken goes straight to Death, so the sixth fatal event is final. Otherwise the
// character dies, almostDead marks the offer as pending for ContinueGame, and the popup follows
// after a delay.
void GameplayManager::ContinueBeforeDeath() {
    if (tutorialMode) {
        if (inGameTutorial) inGameTutorial->TryAgain();
        return;
    }
    if (ingameMenuController) ingameMenuController->SetHUDPauseButton(false);
    pauseEnabled = false;
    // Read before the delayed routine clears continueFirstTime, so the advert can go with the
    // first offer but not with the ones after it.
    const bool showAd = continueFirstTime && RewardedVideoReady();
    if (numContinueDone >= 5) {
        Death(false);
        return;
    }
    if (character) character->Death();
    almostDead = true;
    // Keeps the running chase for Revive to restore. When the call comes from Busted, that method
    // has already saved the state before overwriting it.
    if (GetIsCopChaseRunning()) savedCopChaseState = copChaseState;
    AudioManager::Play("Death");
    AudioManager::Stop("CopSiren");
    engine::Time::SetTimeScale(1);
    StartSequence(ContinueBeforeDeathDelayed(showAd), "ContinueBeforeDeathDelayed");
}

engine::Sequence GameplayManager::ContinueBeforeDeathDelayed(bool showAd) {
    co_await engine::WaitSeconds{1.5f};
    // The premium choice is held back when the advert is offered on the first popup; otherwise it
    // is shown.
    const bool showPremium = !showAd || !continueFirstTime;
    if (ingameMenuController) ingameMenuController->SetContinuePop(true, showPremium, showAd);
    continueFirstTime = false;
}

// Receives the outcome of the offer, from an advert or a premium payment. The waiting overlay is
// taken down before the early return, so a late result cannot leave it covering the screen. An
// unfinished video counts as declining.
void GameplayManager::ContinueGame(bool isFromAd, bool videoFinshed) {
    if (ingameMenuController) ingameMenuController->SetAdFinishWaitingBlackOverlay(false);
    // A result that arrives once the run has ended (a declined offer ends it),
    // or an advert result with no offer pending, revives nothing.
    if (deathCalled || (isFromAd && !almostDead)) return;
    if (!videoFinshed) {
        ContinueSkipped();
        return;
    }
    playerHealth = 1;
    if (ingameMenuController) ingameMenuController->SetContinuePop(false, false, false);
    // Raised before Revive, which logs the number: the first continue is reported as 1.
    ++numContinueDone;
    almostDead = false;
    Revive(isFromAd);
}

// Declining ends the run with Death(true), whereas reaching the continue limit calls Death(false).
void GameplayManager::ContinueSkipped() {
    if (ingameMenuController) ingameMenuController->SetContinuePop(false, false, false);
    Death(true);
}

// Puts the player back into the run in a fixed order: restore the chase state, clear the
// surroundings, mount a new vehicle, revive the character, then resume the chase if there was one.
// Clearing comes first so that the new vehicle does not start among the obstacles and police cars
// that were close by.
void GameplayManager::Revive(bool isFromAd) {
    playerHealth = 1;
    // Stays true through the clearing, mounting and chase restart below, and is reset before the
    // game resumes.
    justRevived = true;
    almostDead = false;
    policeBarValue = 0.9f;
    if (ingameMenuController) ingameMenuController->SetBustedText(false);
    // Must come before GetIsCopChaseRunning is asked below, because an arrest has left the state
    // at Busted.
    copChaseState = savedCopChaseState;

    ClearVehiclesNearPlayer();
    DestroyAllObjectsInVicinity("ObstaclesGroup", false);
    DestroyAllObjectsInVicinity("CopVehiclesGroup", false);
    // Unlike the two calls above, this one ignores distance and takes matching objects from the
    // whole group.
    DestroyAllObjectsInGroupByName("ObstaclesGroup", "Nitro");

    const bool chase = GetIsCopChaseRunning();
    MountOnNewVehicle(chase);
    if (character) character->Revive();
    if (chase) {
        // If the chase time had already run out before the death, clearing this lets
        // UpdateCaptureHints ask for the roadblock again, since the elapsed time is kept.
        carCaptureComplete = false;
        AudioManager::Play("SportsCar");
        // Needs the new vehicle mounted already, as it takes the capture ID from the ridden one. A
        // chase begun by StartCopChase also resumes through here, and so comes back as
        // SportsChase.
        StartSportsCarCopChase(true);
    }
    justRevived = false;
    TellInputPaused();
    if (ingameMenuController) ingameMenuController->ResumeFromAnyMenu();

    AnalyticsEventData data{{"continue_count", numContinueDone}};
    if (isFromAd) {
        data.emplace_back("continue_using", std::string("Ad"));
    } else {
        data.emplace_back("continue_using", std::string("Premium"));
        // Without the menu controller, the logged price falls back to 1.
        const int price = ingameMenuController ? ingameMenuController->GetNumPremiumRequiredForContinue() : 1;
        data.emplace_back("cost_amount", price);
        data.emplace_back("cost_currency", std::string("Premium"));
    }
    if (AnalyticsManager::instance)
        AnalyticsManager::instance->LogCustomEvent(ToString(CustomAnalyticsEvent::gameplay_run_continued),
                                                   std::move(data));

    if (ingameMenuController) ingameMenuController->SetHUDPauseButton(true);
    pauseEnabled = true;
}

// During a chase this leads to an arrest, and from there to the continue offer. Outside a chase it
// just disables pausing and sets the health to 0, making no offer itself.
void GameplayManager::DeathByHealthZero() {
    if (carCelebrations) return;
    if (ingameMenuController) ingameMenuController->SetHUDPauseButton(false);
    pauseEnabled = false;
    if (GetIsCopChaseRunning()) Busted();
    playerHealth = 0;
}

void GameplayManager::Busted() {
    if (carCelebrations) return;
    if (ingameMenuController) ingameMenuController->SetBustedText(true);
    // The state has to be saved before the next line replaces it; the other way round, Revive
    // would restore Busted instead of the chase.
    savedCopChaseState = copChaseState;
    copChaseState = CopChaseState::Busted;
    StopRiddenVehicle();
    ContinueBeforeDeath();
    StopChaseDirector();
    TrackerBusted();
}

// Compares z alone, so sideways offset does not matter. With the player at z 1000, the narrow form
// takes children strictly between 950 and 1050 and the wide one those between 700 and 1300. A
// missing group is skipped.
void GameplayManager::DestroyAllObjectsInVicinity(const std::string& parentName, bool destroyAll) {
    engine::SceneObject* group = engine::SceneObject::Find(parentName);
    if (!group) return;
    const float limit = destroyAll ? kWideVicinity : kVicinity;
    const float z = currentPlayerPosition.z;
    // Objects are gathered first and destroyed afterwards, so the child list is not changed while
    // it is being walked.
    std::vector<engine::SceneObject*> doomed;
    for (engine::Transform* child : group->transform().Children()) {
        const float distance = child->position().z - z;
        if ((distance < 0 ? -distance : distance) < limit) doomed.push_back(&child->sceneObject());
    }
    for (engine::SceneObject* object : doomed) engine::SceneObject::Destroy(object);
}

// Matches any part of the name, with case: "Nitro" also takes an object called "BigNitro(Clone)",
// but not "nitro".
void GameplayManager::DestroyAllObjectsInGroupByName(const std::string& parentName, const std::string& objectName) {
    engine::SceneObject* group = engine::SceneObject::Find(parentName);
    if (!group) return;
    std::vector<engine::SceneObject*> doomed;
    for (engine::Transform* child : group->transform().Children())
        if (child->sceneObject().name().find(objectName) != std::string::npos) doomed.push_back(&child->sceneObject());
    for (engine::SceneObject* object : doomed) engine::SceneObject::Destroy(object);
}

// Handles a video that could not be shown, without using up a continue. The overlay is removed for
// every location, then the screen that asked for the video is put right.
void GameplayManager::RewardedVideoNotShown(AdLocation location) {
    if (!ingameMenuController) return;
    ingameMenuController->SetAdFinishWaitingBlackOverlay(false);
    switch (location) {
        case AdLocation::PTC:
            // The offer's timer drains again; its end declines the continue.
            if (engine::SceneObject* offer = ingameMenuController->continuePopup.Get())
                if (offer->activeSelf())
                    if (ContinuePopup* popup = offer->GetComponent<ContinuePopup>()) popup->AdOnTop(false);
            break;
        case AdLocation::CashDoubler:
            // The cash doubler is withdrawn only once the run has ended.
            if (deathCalled) ingameMenuController->RemoveCashDoubler();
            break;
        default: break;
    }
}
