/*
 * Checks how the run manager sets itself up and what it does in each frame, on a run scene that
 * the fixture builds in code. The RunManager tests call StartApplication and BuildRun themselves,
 * because they look at the state right after set-up. The RunFrame tests begin with a run already
 * unpaused at full time scale. They feed in player positions with MoveTo or WalkTo and step
 * frames, and the manager turns these into distance, score, marker positions, speed and timed
 * changes.
 */
#include "RunSceneFixture.h"

namespace {

// Reads the registry at its own set-up, as every other run component does.
class RegistryProbe : public engine::Component {
public:
    // These stay null unless the registry was already filled when OnStart ran, so a manager that
    // set itself up too late fails the comparisons.
    GameplayManager* seenInstance = nullptr;
    IngameMenuController* seenMenus = nullptr;
    engine::Transform* seenPlayer = nullptr;

protected:
    void OnStart() override {
        seenInstance = GameplayManager::instance.Get();
        seenMenus = GameplayManager::ingameMenuController.Get();
        seenPlayer = GameplayManager::playerTransform.Get();
    }
};

class RunManager : public RunSceneFixture {};

TEST_F(RunManager, SetsItselfUpBeforeTheOtherRunComponentsAndFillsTheRegistry) {
    StartApplication(TutorialStage::PostTutorial);
    // The probe exists before the run manager does, so creation order alone would not put the
    // manager first.
    RegistryProbe* probe = engine::SceneObject::Create("Probe")->AddComponent<RegistryProbe>();
    BuildRun();

    EXPECT_EQ(probe->seenInstance, run);
    EXPECT_EQ(probe->seenMenus, menus);
    EXPECT_EQ(probe->seenPlayer, &player->transform());
    EXPECT_EQ(GameplayManager::instance, run);
    // BuildRun creates no vehicle manager, and called without its argument it removes the tutorial
    // group, so these two entries stay empty.
    EXPECT_EQ(GameplayManager::vehicleManager, nullptr);
    EXPECT_EQ(GameplayManager::inGameTutorial, nullptr);
}

TEST_F(RunManager, RegistryEntriesReadAsNullOnceTheirObjectsAreGone) {
    StartApplication(TutorialStage::PostTutorial);
    BuildRun();
    // Only the canvas goes at first, to show that losing one entry leaves the others valid.
    engine::SceneObject::Destroy(canvas);
    Frames(1);
    EXPECT_EQ(GameplayManager::ingameMenuController, nullptr);
    EXPECT_EQ(GameplayManager::instance, run);
    EXPECT_EQ(GameplayManager::playerTransform, &player->transform());
    engine::SceneObject::Destroy(player);
    engine::SceneObject::Destroy(&run->sceneObject());
    Frames(1);
    // The fixture's plain pointers to the run and the player are stale from here on, so the checks
    // compare the registry with null only.
    EXPECT_EQ(GameplayManager::instance, nullptr);
    EXPECT_EQ(GameplayManager::playerTransform, nullptr);
}

TEST_F(RunManager, NormalRunWaitsPausedBehindThePreRunScreen) {
    StartApplication(TutorialStage::PostTutorial);
    ASSERT_EQ(run, nullptr);
    // Keeps the tutorial group in the scene, so that the check further down can see the manager
    // remove it.
    BuildRun(true);

    EXPECT_TRUE(run->gamePaused);
    EXPECT_FALSE(run->GetTutorialMode());
    // Active reads an object's own flag and ignores its parents, which is why HUD can be on while
    // HUDGroup is off.
    EXPECT_TRUE(Active("HeadstartScreen"));
    EXPECT_TRUE(menus->headstartMenuInFront);
    EXPECT_TRUE(Active("HUD"));
    EXPECT_FALSE(Active("HUDGroup"));
    EXPECT_TRUE(Active("LoadingScreen"));
    EXPECT_FALSE(Active("HUD/DistanceBarGroup"));
    EXPECT_FALSE(Active("HUD/CarCaptureTutorialGroup/Text"));
    EXPECT_TRUE(Active("Pause3"));
    EXPECT_EQ(run->GetCurrentPattern(), PatternMode::Traffic);
    EXPECT_FLOAT_EQ(run->currentPatternDistance, 1000);
    EXPECT_EQ(run->GetSportsCarCaptureIndex(), 0);
    EXPECT_FALSE(run->GetIsSportsCarLaneClear());
    EXPECT_EQ(run->numNitroCollectedRequired, 2);
    EXPECT_EQ(run->GetMultiplier(), 1);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.02f);
    EXPECT_FLOAT_EQ(marker->transform().localPosition().z, -2000);
    Frames(1);
    EXPECT_FALSE(tutGroup && !tutGroup->IsDestroyed()) << "the tutorial group goes outside the tutorial";

    engine::Engine::Get().RunSeconds(0.25f, kFrame);
    EXPECT_FALSE(Active("LoadingScreen"));
    EXPECT_FALSE(run->GetIsCenterLaneClear());
    EXPECT_FALSE(run->pauseEnabled);
    engine::Time::SetTimeScale(1);
    // Without this the time-scale coroutine could move the scale away from 1 and stretch the wait
    // below.
    run->StopTimeScaleCoroutine();
    engine::Engine::Get().RunSeconds(1.6f, kFrame);
    EXPECT_TRUE(run->GetIsCenterLaneClear());
    EXPECT_TRUE(run->pauseEnabled);
    // The centre lane and the pause button are released by time alone: the run itself has not
    // started yet.
    EXPECT_TRUE(run->gamePaused);
}

TEST_F(RunManager, TutorialRunStartsAtOnceWithoutThePreRunScreen) {
    StartApplication(TutorialStage::CollectCash);
    BuildRun(true);
    EXPECT_TRUE(run->GetTutorialMode());
    EXPECT_FALSE(run->gamePaused);
    EXPECT_FALSE(Active("HeadstartScreen"));
    EXPECT_TRUE(run->GetShouldShowTutorialPauseMenu());
    EXPECT_TRUE(run->tutorialStartingMode);
    EXPECT_FLOAT_EQ(run->policeBarValue, 0.01f);
    EXPECT_FLOAT_EQ(run->currentPatternDistance, 1500) << "the tutorial's traffic stretch moves with the player";
    EXPECT_FALSE(Active("HUD/ScoreGroup"));
    EXPECT_FALSE(Active("HUD/PauseButton"));
    EXPECT_FALSE(Active("Pause3")) << "the tutorial run has no countdown digits";
    Frames(2);
    EXPECT_TRUE(tutGroup) << "the tutorial group stays in the tutorial";
}

class RunFrame : public RunSceneFixture {
protected:
    void SetUp() override {
        // The base set-up has to come first, as it resets the engine and the stores that the new
        // run is built on.
        RunSceneFixture::SetUp();
        StartUnpausedRun(TutorialStage::PostTutorial);
    }
};

// A marker moves once the player is strictly past a point 400 m before its new place: at 100
// nothing happens, at 101 it goes to 500, at 600 it stays and at 601 it goes to 1000. WalkTo ends
// exactly on its target, which makes these edges testable.
TEST_F(RunFrame, DistanceMarkersFollowTheDistanceTravelled) {
    WalkTo(100);
    EXPECT_FLOAT_EQ(marker->transform().localPosition().z, -2000);
    WalkTo(101);
    EXPECT_FLOAT_EQ(marker->transform().localPosition().z, 500);
    EXPECT_FLOAT_EQ(marker->transform().localPosition().y, 0.1f);
    EXPECT_EQ(markerText->text, "----------------500m----------------");
    WalkTo(600);
    EXPECT_FLOAT_EQ(marker->transform().localPosition().z, 500);
    WalkTo(601);
    EXPECT_FLOAT_EQ(marker->transform().localPosition().z, 1000);
    EXPECT_EQ(markerText->text, "----------------1000m----------------");
}

TEST_F(RunFrame, SpeedRampsToExactlyOnePointSixAfterTwoMinutes) {
    engine::Engine::Get().RunSeconds(60, kFrame);
    EXPECT_NEAR(run->GetGameSpeed(), 1.3f, 0.001f);
    EXPECT_NEAR(run->GetDifficulty(), 0.18f, 0.001f);
    // The values fit a steady rise of 0.3 a minute, 1.3 after one and 1.6 after two. The extra
    // second makes sure the limit is reached, so the comparison can be exact.
    engine::Engine::Get().RunSeconds(61, kFrame);
    EXPECT_EQ(run->GetGameSpeed(), 1.6f);
    engine::Engine::Get().RunSeconds(30, kFrame);
    EXPECT_EQ(run->GetGameSpeed(), 1.6f);
    EXPECT_NEAR(run->currentSessionLength, 151, 0.05f);
}

TEST_F(RunFrame, ScoreIsDistanceTimesTheMultiplier) {
    run->multiplier = 3;
    WalkTo(100, 2.5f);
    EXPECT_EQ(run->distanceTravelled, 100);
    EXPECT_EQ(run->GetScore(), 300);
    // Going back lowers the point that distance is measured from. The move from 50 to 60 therefore
    // adds 10 times 3, giving 330, even though the player has already been at 100.
    MoveTo(50);
    Frames(1);
    EXPECT_EQ(run->GetScore(), 300) << "moving back adds nothing";
    MoveTo(60);
    Frames(1);
    EXPECT_EQ(run->GetScore(), 330);
}

TEST_F(RunFrame, NothingAdvancesWhilePaused) {
    WalkTo(50);
    run->PauseButton();
    EXPECT_TRUE(Active("PauseScreen"));
    const float speed = run->GetGameSpeed(), difficulty = run->GetDifficulty(), clock = run->currentSessionLength;
    const int score = run->GetScore();
    // Far enough to move the marker and raise the score if the paused run still looked at the
    // position.
    MoveTo(400);
    engine::Engine::Get().RunSeconds(5, kFrame);
    EXPECT_EQ(run->GetGameSpeed(), speed);
    EXPECT_EQ(run->GetDifficulty(), difficulty);
    EXPECT_EQ(run->currentSessionLength, clock);
    EXPECT_EQ(run->GetScore(), score);
    EXPECT_FLOAT_EQ(marker->transform().localPosition().z, -2000);

    run->Resume();
    EXPECT_FALSE(Active("PauseScreen"));
    Frames(1);
    // The first frame after the pause counts the whole move from 50 to 400 at once, so the score
    // goes from 50 to 400.
    EXPECT_EQ(run->GetScore(), 400);
}

TEST_F(RunFrame, PoliceBarFallsBackAfterItsWait) {
    run->policeBarValue = 0.5f;
    // The bar holds its value at 4.9 s and has dropped all the way by 5.1 s, so it falls in one go
    // rather than draining.
    engine::Engine::Get().RunSeconds(4.9f, kFrame);
    EXPECT_FLOAT_EQ(run->policeBarValue, 0.5f);
    engine::Engine::Get().RunSeconds(0.2f, kFrame);
    EXPECT_FLOAT_EQ(run->policeBarValue, 0.01f);
}

TEST_F(RunFrame, CaptureTimerEndsTheChaseStretchWithTheRoadblock) {
    run->copChaseState = CopChaseState::NormalChase;
    run->SetPatternMode(PatternMode::CaptureChase);
    // Read after SetPatternMode, because the roadblock's end is measured from the end of the chase
    // stretch, 20 further on.
    const float chaseEnd = run->currentPatternDistance;
    // The player stands still throughout, so it is time that ends the stretch: the chase is still
    // on at 16.9 s and over at 17.1 s.
    engine::Engine::Get().RunSeconds(16.9f, kFrame);
    EXPECT_EQ(run->GetCurrentPattern(), PatternMode::CaptureChase);
    engine::Engine::Get().RunSeconds(0.2f, kFrame);
    EXPECT_TRUE(run->carCaptureComplete);
    EXPECT_EQ(run->GetCurrentPattern(), PatternMode::Roadblock);
    EXPECT_FLOAT_EQ(run->currentPatternDistance, chaseEnd + 20);
}

}  // namespace
