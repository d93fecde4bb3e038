#pragma once
// The run manager: one per run scene "Gameplay", set up before every other
// run component (SetUpOrder), publishing itself and the scene's managers in
// the static registry below, which the other run components read at their own
// set-up or later. Registry entries stay null for components the scene lacks;
// calls to a missing one do nothing. Every frame while not paused it advances
// the run clock, distance, score, difficulty, speed, cash values and the road
// pattern. Main loop only.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/FieldVisitor.h"
#include "platform/Ref.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"
#include "run/CopChaseState.h"
#include "run/PatternMode.h"
#include "run/TrafficLevel.h"

enum class AdLocation : int;

class PoolManager;
class Character;
class VehicleManager;
class InputController;
class Randomizer;
class CopChase;
class PostEffects;
class IngameMenuController;
class IngameTracker;
class PatchGenerator;
class InGameTutorial;
class MissionPanelSetter;
class Mission;
namespace engine {
class Camera;
class Transform;
}  // namespace engine

class GameplayManager : public engine::Component {
public:
    // Scene registry: weak references, filled at set-up; each reads as null
    // once its object is gone (and before set-up, or where the scene lacks it).
    static engine::Ref<GameplayManager> instance;
    static engine::Ref<PoolManager> poolManager;
    static engine::Ref<Character> character;
    static engine::Ref<VehicleManager> vehicleManager;
    static engine::Ref<InputController> inputController;
    static engine::Ref<engine::Transform> playerTransform;
    static engine::Ref<Randomizer> randomizer;
    static engine::Ref<CopChase> copChase;
    static engine::Ref<PostEffects> postEffects;
    static engine::Ref<IngameMenuController> ingameMenuController;
    static engine::Ref<IngameTracker> ingameTracker;
    static engine::Ref<engine::Camera> mainCamera;
    static engine::Ref<PatchGenerator> patchGenerator;
    static engine::Ref<InGameTutorial> inGameTutorial;

    // Scene values (code defaults apply when the scene sets none).
    int numLanes = 4;
    float laneWidth = 7.3f;
    engine::ObjectRef<engine::Transform> distanceMarker;
    float headstartDistance = 4000;
    int sportsCarCaptureIndex = 0;
    float vehiclesModeDistance = 1000;
    float patternWaitDistance = 200;
    float obstaclesModeDistance = 1500;
    float normalCopChaseDistance = 1000;
    float policeBarValue = 0.9f;
    float policeBarMaxWaitTime = 5;
    bool tutorialMode = true;
    engine::ObjectRef<engine::SceneObject> tutGroup;
    engine::AnimationCurve elasticIn;
    engine::AnimationCurve elasticOut;
    float totalAggregateDistance = 200;

    // Run state.
    engine::Vector3 currentPlayerPosition;
    bool dead = false;
    bool almostDead = false;
    bool gamePaused = false;
    bool startedFromMenu = true;
    bool pauseEnabled = false;
    float difficulty = 0;
    float gameSpeed = 1;
    float copChaseAdditionalGameSpeed = 0;
    int multiplier = 1;
    float previousDistance = 0;
    float floatDistanceTravelled = 0;
    int distanceTravelled = 0;
    float floatCurrentScore = 0;
    int currentScore = 0;
    float currentSessionLength = 0;
    float currentDistanceMarkerSet = 500;
    int numCashCollected = 0;
    int singleCashCollectedValue = 5;
    int cashPileCollectedValue = 20;
    int cashBagCollectedValue = 50;
    std::vector<int> mysteryBoxesCollected;
    std::vector<int> capturedVehicleIDs;
    bool headstartMode = false;
    bool isCenterLaneClear = false;
    bool isSportsCarLaneClear = false;
    int numNitroCollectedRequired = 2;
    int currentNitroCollected = 0;
    PatternMode currentMode = PatternMode::Traffic;
    float currentPatternDistance = 0;
    int obstaclesPatternNumber = 0;
    float policeBarWaitTime = 5;
    CopChaseState copChaseState = CopChaseState::NotStarted;
    float carCaptureCopChaseDuration = 17;
    float carCaptureCopChaseTimeElapsed = 0;
    bool carCaptureComplete = false;
    bool isCarCaptureInProgress = false;
    int inCaptureProgressVehicleID = -1;
    bool isCarCaptureTutorial = false;
    bool carCelebrations = false;
    bool sportsCarSpawned = false;
    bool sportsCarToMountWasDestroyed = false;
    bool tutorialStartingMode = false;
    bool shouldShowTutorialPauseMenu = false;
    bool gameContinuedFromTutorialMode = false;
    bool afterResumeCountdown = false;
    bool specialLerpForTimeScale = false;
    bool panelAnimating = true;
    float playerHealth = 1;
    std::string deathReason = "missed-jump";
    bool justRevived = false;
    int numContinueDone = 0;
    bool continueFirstTime = true;
    CopChaseState savedCopChaseState = CopChaseState::NotStarted;
    bool deathCalled = false;
    bool mysteryBoxScreenShowing = false;
    bool missionsScreenShowing = false;
    bool deathAfterCaptureTutorial = false;
    int jumpsCount = -1;

    void VisitFields(engine::FieldVisitor& v) override;
    int SetUpOrder() const override { return -1000; }

    // Small operations.
    void SetDeathReason(const std::string& reason) { deathReason = reason; }
    void SetAfterResumeCountdown(bool value) { afterResumeCountdown = value; }
    void SetTutorialStartingMode(bool value) { tutorialStartingMode = value; }
    void SetPlayerPositionVariable(float x, float y, float z) { currentPlayerPosition = {x, y, z}; }
    void CashToZero();

    // The tutorial run's calls (GameplayManagerTutorial.cpp): its end, which
    // ends the run; its rewind to a checkpoint's distance and score, which
    // revives a player who rides no vehicle as a free continue.
    void InGameTutorialFinished();
    void MakePlayerBack(float distance, float savedDistance, float savedScore);
    void DisableHeadstartMode();

    // Cash, mystery boxes and the head-start in the run (GameplayManagerCash.cpp,
    // GameplayManagerHeadstart.cpp).
    void CashCollected(const engine::Vector3& position);
    void CashPileCollected();
    void CashBagCollected();
    void MysteryBoxCollected(int rarity);
    void UseHeadstart();
    void DidntUseHeadstart();

    // Riding: the jump off, the catch, the mount and the published player
    // position (GameplayManagerRiding.cpp).
    void Jump(engine::Vector2 v);
    void StartGoingTowardsVehicle();
    void MountPlayerOnVehicle(engine::Transform* vehicle, bool jumped);
    int GetJumpCount() const { return jumpsCount; }
    void SetPlayerPosition();
    void ShakeCamera(float duration, float intensity);

    // Pausing and leaving the run.
    void PlayFromStartScreen();
    void PauseButton();
    void Resume();
    void PauseGame();
    // A message popup closed: the run goes on (no countdown).
    void ContinueOnMessagePopup() { gamePaused = false; }
    void LerpTimeScaleToOne(float timeScaleValue);
    void StopTimeScaleCoroutine() { StopSequence("ChangeTimeScale"); }
    // The time-scale routine (started by name "ChangeTimeScale").
    engine::Sequence ChangeTimeScale(float finalTimeScale);
    void MainMenu(bool fromQuitButton);
    void Restart();
    void UpdateTutorialStage();
    void MysteryBoxScreenDisabled() { mysteryBoxScreenShowing = false; }
    void MissionsScreenPopupDisabled() { missionsScreenShowing = false; }

    // Death, continue and revive (GameplayManagerDeath.cpp).
    void ContinueBeforeDeath();
    engine::Sequence ContinueBeforeDeathDelayed(bool showAd);
    void ContinueGame(bool isFromAd, bool videoFinshed);
    void ContinueSkipped();
    void Revive(bool isFromAd);
    void DeathByHealthZero();
    void Busted();
    void DestroyAllObjectsInVicinity(const std::string& parentName, bool destroyAll);
    void DestroyAllObjectsInGroupByName(const std::string& parentName, const std::string& objectName);
    const std::string& GetDeathReason() const { return deathReason; }
    // A rewarded-video request of this run that will bring no result.
    void RewardedVideoNotShown(AdLocation location);

    // End of a run (GameplayManagerRunEnd.cpp).
    void Death(bool skippedFromContinue);
    engine::Sequence ShowDeathMenu(float waitTime);
    engine::Sequence AddCashToHUDDelayed();
    engine::SceneObject* EnableMysteryBoxScreen(int givenRarity);
    void SetSportsCarValues();
    void DoubleCashInDeathMenu();
    void CashDoubled(bool videoFinshed);
    void WaitForActualCashDoubleAfterEffect();

    // Missions during a run: a row's claim and skip, and its slide out and
    // back in with the next mission (GameplayManagerMissions.cpp).
    void ClaimButton(MissionPanelSetter* row);
    void ClaimMission(MissionPanelSetter* row);
    void SkipButton(MissionPanelSetter* row);
    void PanelAnimationFinished() { panelAnimating = false; }
    engine::Sequence StartNextMissionAnimation(engine::Ref<MissionPanelSetter> row);
    void HandleMissionCompletion(Mission& mission, bool skipped);

    // Car capture and the police chase (GameplayManagerChase.cpp).
    void StartSportsCarCopChase(bool fromRevive);
    void StartCopChase(bool fromRevive);
    float GetCopChaseDurationForVehicle(int givenID) const;
    void EnableCopChaseSpeedIncrease(bool givenStatus);
    engine::Sequence GradualCopChaseGameSpeedAddition();
    void CopChaseStartingBlockadeBroken();
    engine::Sequence CarCapturedCelebration();
    void CopsEvaded();
    void NitroCollected(engine::Transform* endPoint);
    void SportsCarDestroyed(bool onceMounted);
    void LandedDuringNormalCopChase();
    // The end of the chase stretch while a chase runs, else kNoChaseEndingBarrier.
    float GetCopChaseEndingBarrierDistanceValue() const;
    static constexpr float kNoChaseEndingBarrier = 1000000;
    bool GetSportsCarToMountWasDestroyed() const { return sportsCarToMountWasDestroyed; }
    // Captures are counted by GetCapturedVehiclesCount.
    bool GetSportsCarCaptured() const { return false; }

    // Road pattern.
    void SetPatternMode(PatternMode mode);
    void PatternSwitcher();
    PatternMode GetCurrentPattern() const { return currentMode; }
    bool IsCurrentPatternNearEnd() const { return GetPlayerPositionZ() > currentPatternDistance - 150; }

    // Getters.
    int GetScore() const { return currentScore; }
    float GetFloatCurrentScore() const { return floatCurrentScore; }
    int GetCashCollected() const { return numCashCollected; }
    bool GetStartedFromMenu() const { return startedFromMenu; }
    bool GetTutorialMode() const { return tutorialMode; }
    bool GetShouldShowTutorialPauseMenu() const { return shouldShowTutorialPauseMenu; }
    float GetGameSpeed() const { return gameSpeed + copChaseAdditionalGameSpeed; }
    float GetDifficulty() const { return difficulty; }
    int GetNumLanes() const { return numLanes; }
    float GetLaneWidth() const { return laneWidth; }
    int GetMultiplier() const { return multiplier; }
    bool GetAfterResumeCountdown() const { return afterResumeCountdown; }
    float GetPlayerHealth() const { return playerHealth; }
    bool GetJustRevived() const { return justRevived; }
    bool GetIsCenterLaneClear() const { return isCenterLaneClear; }
    bool GetIsSportsCarLaneClear() const { return isSportsCarLaneClear; }
    float GetCurrentNitroPercentage() const;
    const engine::AnimationCurve& GetElasticIn() const { return elasticIn; }
    const engine::AnimationCurve& GetElasticOut() const { return elasticOut; }
    bool GetHeadStartMode() const { return headstartMode; }
    int GetHeadstartCount() const;
    int GetCurrentSingleCashValue() const;
    int GetCashPileCollectedValue() const { return cashPileCollectedValue; }
    int GetCashBagCollectedValue() const { return cashBagCollectedValue; }
    const engine::Vector3& GetPlayerPosition() const { return currentPlayerPosition; }
    float GetPlayerPositionZ() const { return currentPlayerPosition.z; }
    CopChaseState GetCopChaseState() const { return copChaseState; }
    // A chase runs: NormalChase, or SportsChase within a capture chase's start.
    bool GetIsCopChaseRunning() const {
        return copChaseState == CopChaseState::NormalChase || copChaseState == CopChaseState::SportsChase;
    }
    int GetSportsCarCaptureIndex() const { return sportsCarCaptureIndex; }
    bool GetCarCelebrations() const { return carCelebrations; }
    bool GetIsCarCaptureInProgress() const { return isCarCaptureInProgress; }
    int GetInCaptureProgressVehicleID() const { return inCaptureProgressVehicleID; }
    int GetCapturedVehiclesCount() const { return static_cast<int>(capturedVehicleIDs.size()); }
    bool GetGameContinuedFromTutorialMode() const { return gameContinuedFromTutorialMode; }
    bool GetRacingMode() const { return false; }
    bool GetRaceFinished() const { return false; }
    bool GetIsIPhoneX() const { return false; }
    bool GetIsNextSportsCarAvailableToCapture() const { return false; }
    bool GetIsNextSportsCarAvailableToCaptureInGame() const { return false; }
    float GetDistanceLeftRatio() const { return 1; }
    float GetInGameDistanceLeftRatio() const { return 0; }
    int GetTotalAggregateDistance() const { return static_cast<int>(totalAggregateDistance); }

    // The marker's text for a distance.
    static std::string DistanceMarkerText(int distance);

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetUp();
    void FillRegistry();
    void StartPreRun();
    // A pile's or bag's cash: added to the run, the HUD and the tracker.
    void AddCollectedCash(int amount);
    void PlaceDistanceMarker(float distance);
    void AdvanceFrame(float dt);
    void AdvanceScore();
    void UpdateCaptureHints(float dt);
    void FeedTracker();
    engine::Sequence SetCenterLaneAfterSomeTime(bool value);
    engine::Sequence WaitBeforePausingApplication();

    // Signals to the run's other components; nothing when one is missing.
    void SignalTrafficLevel(TrafficLevel level);
    void SignalObstacles(bool value);
    void SignalRoadblock();
    void StartRoad();
    void TrackerRunStarted();
    void FindTutorial();
    void EndRiddenVehicleHeadstart();
    void PublishCharacterPosition();
    void TellInputPaused();
    void PauseOnInterruption();
    void ReportUserQuit();
    void HandPoliceBarToFollowingCop();
    bool CapturableCarWithinReach() const;
    float GetTrustMeCashMultiplier() const;

    std::uint64_t missionCompletedSubscription = 0;

    engine::ObjectRef<engine::SceneObject> carCaptureTutorialText;
    engine::ObjectRef<engine::SceneObject> carCaptureTurorialEndText;

    // The run's cash owed to the wallet from the end of the run until it is
    // credited (at most once; also when the scene is left first).
    int pendingRunCash = 0;
    // sceneClosing: the scene's objects may be gone; no fly-in origin is read.
    void CreditPendingRunCash(bool sceneClosing);
};
