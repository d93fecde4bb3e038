/*
 * Prepares a run when its scene starts and answers small questions about it later. SetUp works in
 * a fixed order: it clears state, fills the registry and derives the tutorial flags, and only then
 * turns to the menus, which it reaches through that registry. StartPreRun chooses between the
 * head-start offer and a direct start, and delayed sequences set the centre-lane and pause flags a
 * little later.
 */
#include "run/GameplayManager.h"

#include <cstdio>

#include "data/InventoryManager.h"
#include "data/ProgressManager.h"
#include "menus/TutorialManager.h"
#include "platform/DebugLog.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "run/AudioManager.h"
#include "run/GameController.h"
#include "run_screens/IngameMenuController.h"
#include "run/RunText.h"

engine::Ref<GameplayManager> GameplayManager::instance;
engine::Ref<PoolManager> GameplayManager::poolManager;
engine::Ref<Character> GameplayManager::character;
engine::Ref<VehicleManager> GameplayManager::vehicleManager;
engine::Ref<InputController> GameplayManager::inputController;
engine::Ref<engine::Transform> GameplayManager::playerTransform;
engine::Ref<Randomizer> GameplayManager::randomizer;
engine::Ref<CopChase> GameplayManager::copChase;
engine::Ref<PostEffects> GameplayManager::postEffects;
engine::Ref<IngameMenuController> GameplayManager::ingameMenuController;
engine::Ref<IngameTracker> GameplayManager::ingameTracker;
engine::Ref<engine::Camera> GameplayManager::mainCamera;
engine::Ref<PatchGenerator> GameplayManager::patchGenerator;
engine::Ref<InGameTutorial> GameplayManager::inGameTutorial;

// SetUp later overwrites some of these scene values: tutorialMode always, sportsCarCaptureIndex
// when sports-car data is available, and policeBarValue in a tutorial run.
void GameplayManager::VisitFields(engine::FieldVisitor& v) {
    v.Field("numLanes", numLanes);
    v.Field("laneWidth", laneWidth);
    v.Field("distanceMarker", distanceMarker);
    v.Field("headstartDistance", headstartDistance);
    v.Field("sportsCarCaptureIndex", sportsCarCaptureIndex);
    v.Field("vehiclesModeDistance", vehiclesModeDistance);
    v.Field("patternWaitDistance", patternWaitDistance);
    v.Field("obstaclesModeDistance", obstaclesModeDistance);
    v.Field("normalCopChaseDistance", normalCopChaseDistance);
    v.Field("policeBarValue", policeBarValue);
    v.Field("policeBarMaxWaitTime", policeBarMaxWaitTime);
    v.Field("tutorialMode", tutorialMode);
    v.Field("tutGroup", tutGroup);
    v.Field("elasticIn", elasticIn);
    v.Field("elasticOut", elasticOut);
    v.Field("totalAggregateDistance", totalAggregateDistance);
}

void GameplayManager::OnStart() { SetUp(); }

// pendingRunCash goes away with this object, so cash still owed is credited here at the latest.
void GameplayManager::OnDestroy() { CreditPendingRunCash(true); }

void GameplayManager::SetUp() {
    instance = this;
    // The time scale is global, so a value left by an earlier run has to be reset.
    engine::Time::SetTimeScale(1);
    RunText::ReloadStringTable();

    capturedVehicleIDs.clear();
    mysteryBoxesCollected.clear();
    policeBarWaitTime = policeBarMaxWaitTime;

    startedFromMenu = true;
    // The next car to capture follows the last unlocked one; without sports-car data the scene's
    // value stands.
    if (const auto& cars = InventoryManager::SportsCars()) sportsCarCaptureIndex = cars->LastUnlockedSportsCarID() + 1;

    copChaseState = CopChaseState::NotStarted;
    currentPlayerPosition = engine::Vector3::Zero();

    // Must precede the first use of ingameMenuController and the other registry entries below.
    FillRegistry();

    if (const auto& stats = ProgressManager::Stats()) multiplier = stats->ScoreMultiplier();

    const TutorialManager* tutorial = GameController::instance ? GameController::instance->tutorialManager : nullptr;
    // Without a GameController or a tutorial manager the run counts as past the tutorial, so both
    // flags below become false.
    const TutorialStage stage = tutorial ? tutorial->GetTutorialStage() : TutorialStage::PostTutorial;
    tutorialMode = stage == TutorialStage::CollectCash;
    isCarCaptureTutorial = stage == TutorialStage::CaptureCar;

    if (ingameMenuController) {
        engine::Transform& canvas = ingameMenuController->transform();
        engine::Transform* hint = canvas.Find("HUD/CarCaptureTutorialGroup/Text");
        engine::Transform* endHint = canvas.Find("HUD/CarCaptureTutorialEndGroup/Text");
        carCaptureTutorialText = hint ? &hint->sceneObject() : nullptr;
        carCaptureTurorialEndText = endHint ? &endHint->sceneObject() : nullptr;
        if (hint) hint->sceneObject().SetActive(false);
        if (endHint) endHint->sceneObject().SetActive(false);
    }

    TrackerRunStarted();

    if (tutorialMode) {
        FindTutorial();
        tutorialStartingMode = true;
        shouldShowTutorialPauseMenu = true;
    }

    if (ingameMenuController) ingameMenuController->SetCopChaseMode(false);

    StartPreRun();

    if (ingameMenuController) ingameMenuController->Init();

    PlaceDistanceMarker(-2000);

    if (!tutorialMode && tutGroup) engine::SceneObject::Destroy(tutGroup.Get());

    if (sportsCarCaptureIndex >= 1) isSportsCarLaneClear = true;
    if (ingameMenuController) ingameMenuController->SetDistanceBar(false);

    PublishCharacterPosition();

    if (tutorialMode) policeBarValue = 0.01f;

    SetPatternMode(PatternMode::Traffic);

    // Each later car needs two more: index 0 needs 2, index 3 needs 8.
    numNitroCollectedRequired = 2 * sportsCarCaptureIndex + 2;
    if (ingameMenuController) ingameMenuController->SetNumNitroCollectedRequired(numNitroCollectedRequired);

    StartSequence(WaitBeforePausingApplication(), "WaitBeforePausingApplication");
}

// A tutorial run goes straight on: it is not paused here and gets no head-start screen, even when
// head-starts are owned. Other runs are paused behind that screen, including those with no
// head-starts.
void GameplayManager::StartPreRun() {
    // With head-starts owned the pre-run screen offers one; without, the
    // countdown and the centre-lane wait start behind it.
    if (GetHeadstartCount() >= 1 && !tutorialMode) {
        isCenterLaneClear = false;
    } else {
        // In a tutorial this passes false, so the end of the wait does not mark the centre lane
        // clear.
        StartSequence(SetCenterLaneAfterSomeTime(!tutorialMode), "SetCenterLaneAfterSomeTime");
        if (ingameMenuController) ingameMenuController->ResumeFromAnyMenu();
    }
    if (!tutorialMode) {
        gamePaused = true;
        if (ingameMenuController) ingameMenuController->SetHeadstartMenu(true);
    }
    StartRoad();
}

engine::Sequence GameplayManager::SetCenterLaneAfterSomeTime(bool value) {
    co_await engine::WaitSeconds{0.5f};
    isCenterLaneClear = value;
}

// pauseEnabled starts out false and is set here 1.5 s after SetUp starts the sequence.
engine::Sequence GameplayManager::WaitBeforePausingApplication() {
    co_await engine::WaitSeconds{1.5f};
    pauseEnabled = true;
}

int GameplayManager::GetHeadstartCount() const {
    const auto& consumables = InventoryManager::Consumables();
    return consumables ? consumables->Headstarts() : 0;
}

// A fraction despite the name: 3 collected of 8 gives 0.375. A requirement of zero gives 0 rather
// than a division by zero.
float GameplayManager::GetCurrentNitroPercentage() const {
    return numNitroCollectedRequired > 0
               ? static_cast<float>(currentNitroCollected) / static_cast<float>(numNitroCollectedRequired)
               : 0.0f;
}

void GameplayManager::CashToZero() {
    numCashCollected = 0;
    if (ingameMenuController) ingameMenuController->SetCoinsHUD(0);
}

// Marks the centre lane clear again; StartPreRun sets that flag to false when it offers a
// head-start.
void GameplayManager::DisableHeadstartMode() {
    headstartMode = false;
    isCenterLaneClear = true;
    EndRiddenVehicleHeadstart();
    AudioManager::Stop("Headstart");
}

// A distance of 500 gives 500m between two runs of 16 dashes.
std::string GameplayManager::DistanceMarkerText(int distance) {
    const std::string dashes(16, '-');
    return dashes + std::to_string(distance) + "m" + dashes;
}
