/*
 * Loads the shipped scene files through the engine's own set-up and scene loader, rather than
 * building the objects in code. SetUp opens the StartUp scene, whose persistent objects carry over
 * into the scenes loaded later. The tests then enter the run with LoadGameplay, press buttons
 * through their registered handlers and feed the back key. Objects of the run are reached through
 * the GameplayManager registry, so they can be used only after frames have run to bring that scene
 * in.
 */
#include "app/EngineSetUp.h"
#include "RunFixture.h"
#include "platform/Screen.h"
#include "platform/ComponentRegistry.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioComponents.h"
#include "platform/input/Input.h"
#include "platform/input/InputHook.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderComponents.h"
#include "platform/scene/SceneFiles.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiComponents.h"
#include "run/AudioManager.h"
#include "run/RunComponents.h"
#include "run/Vehicle.h"
#include "run/VehicleManager.h"
#include "run_screens/RunScreenComponents.h"
#include "services/ServiceComponents.h"

namespace {

class ShippedScenes : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        analytics.reset();  // the scene brings its own analytics manager
        SetUpEngine();
        // Stored after the base set-up, which clears the preferences, and before the scene loads,
        // so that its objects start as on a later launch past the tutorial.
        StoreStage(TutorialStage::PostTutorial);
        ASSERT_TRUE(engine::Engine::Get().LoadSceneNow("StartUp"));
    }
    void TearDown() override {
        // Drops any input that was fed in, so that a back key cannot carry over into the next
        // test.
        engine::Input::Reset();
        RunFixture::TearDown();
    }
    // Calls a button's action by its registered name, including any argument, with the canvas as
    // the object it acts on. It needs a loaded run scene. An unknown name fails the test but
    // returns only from this helper.
    static void Press(const std::string& handler) {
        const auto* call = engine::ComponentRegistry::FindHandler(handler);
        ASSERT_NE(call, nullptr) << handler;
        (*call)(GameplayManager::ingameMenuController->sceneObject());
    }
    // Takes a path below the canvas and counts the parents too, so an object under a hidden screen
    // reads as inactive. A path that is not found also gives false.
    static bool ActiveAt(const std::string& path) {
        engine::Transform* t = GameplayManager::ingameMenuController->transform().Find(path);
        return t && t->sceneObject().activeInHierarchy();
    }
};

TEST_F(ShippedScenes, StartUpHoldsThePersistentObjects) {
    ASSERT_NE(GameController::instance, nullptr);
    EXPECT_NE(GameController::instance->profile, nullptr);
    EXPECT_NE(GameController::instance->tutorialManager, nullptr);
    EXPECT_NE(PersistentObjectsHelper::instance, nullptr);
    EXPECT_NE(AnalyticsManager::instance, nullptr);
    ASSERT_NE(AudioManager::instance, nullptr);
    EXPECT_TRUE(engine::SceneObject::Find("StartUp"));
    EXPECT_EQ(engine::Engine::Get().FindObjectsOfType<AdPluginManager>().size(), 1u);
    EXPECT_EQ(engine::AdMediationService::InitializeCalls().size(), 1u);
    EXPECT_TRUE(InventoryManager::Currencies());
    for (const char* name : {"CashCollected", "MysteryBox", "Headstart", "CopSiren", "SportsCar", "Jump",
                             "PlayerVehicleLand", "CarCollision", "SoftCollision", "HardCollision", "RockImpact",
                             "Spikes", "Nitro", "Honk", "Skid", "Death", "Message", "UiClick"}) {
        SoundEffect* effect = AudioManager::instance->FindEffect(name);
        ASSERT_NE(effect, nullptr) << name;
        // An empty list would let the loop below pass without checking a single clip.
        ASSERT_FALSE(effect->clips.empty()) << name;
        for (const std::string& clip : effect->clips)
            EXPECT_TRUE(engine::AudioClipLibrary::Find(clip)) << name << ": " << clip;
    }
    EXPECT_TRUE(AudioManager::instance->musicSource->isPlaying());
}

TEST_F(ShippedScenes, RunSceneWaitsBehindThePreRunScreenThenAdvances) {
    GameController::instance->LoadGameplay(false);
    // The frames let the requested scene load and its components start before the registry is
    // read.
    Frames(2);
    GameplayManager* run = GameplayManager::instance.Get();
    ASSERT_NE(run, nullptr);
    ASSERT_NE(GameplayManager::ingameMenuController, nullptr);
    EXPECT_EQ(GameplayManager::ingameMenuController->sceneObject().name(), "Canvas");
    EXPECT_EQ(GameplayManager::playerTransform, &engine::SceneObject::Find("Player")->transform());
    EXPECT_TRUE(run->gamePaused);
    EXPECT_TRUE(ActiveAt("HeadstartScreen"));
    // Started by the tutorial keeper at creation and once more by the splash.
    EXPECT_TRUE(engine::AdMediationService::InitializeCalls().size() == 2u);
    EXPECT_FALSE(engine::SceneObject::Find("Canvas/TutorialGroup"));

    Press("GameplayManager.PlayFromStartScreen");
    EXPECT_FALSE(run->gamePaused);
    EXPECT_FALSE(ActiveAt("HeadstartScreen"));
    EXPECT_TRUE(ActiveAt("Pause3"));
    // By now the countdown is over: its last digit is hidden and time runs at full speed, which
    // the walk below relies on.
    engine::Engine::Get().RunSeconds(3.0f, kFrame);
    EXPECT_FALSE(ActiveAt("Pause1"));
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);

    // The ridden vehicle publishes the player position while it drives; hold
    // it still and walk the player 200 m on from where it stands.
    engine::Transform* ridden = GameplayManager::vehicleManager->GetMountedVehicle();
    ASSERT_NE(ridden, nullptr);
    ridden->sceneObject().GetComponent<Vehicle>()->SetEnabled(false);
    const float startZ = run->GetPlayerPositionZ();
    // Adds the distance not yet counted to the exact score and cuts to a whole number only at the
    // end. With a score of 12.6, a start at 13 and a previous distance of 12.5, this is 12.6 +
    // 200.5 = 213.1, so 213.
    const int scoreAfter = static_cast<int>(run->GetFloatCurrentScore() + (startZ + 200 - run->previousDistance));
    for (int z = 10; z <= 200; z += 10) {
        run->SetPlayerPositionVariable(0, 0, startZ + static_cast<float>(z));
        Frames(1);
    }
    EXPECT_EQ(run->GetScore(), scoreAfter);
    EXPECT_EQ(GameplayManager::ingameMenuController->transform()
                  .Find("HUD/ScoreGroup/Text")
                  ->sceneObject()
                  .GetComponent<engine::Text>()
                  ->text,
              std::to_string(scoreAfter));
    engine::SceneObject* marker = engine::SceneObject::Find("DistanceMarker");
    // The walk has passed the point that sets the first marker but not the one that would move it
    // on to 1000.
    EXPECT_FLOAT_EQ(marker->transform().localPosition().z, 500);

    // The same key pauses a running game and resumes a paused one, and each press needs a frame to
    // be handled.
    engine::Input::FeedBackKey();
    Frames(1);
    EXPECT_TRUE(run->gamePaused);
    EXPECT_TRUE(ActiveAt("PauseScreen"));
    engine::Input::FeedBackKey();
    Frames(1);
    EXPECT_FALSE(run->gamePaused);
    EXPECT_FALSE(ActiveAt("PauseScreen"));
}

TEST_F(ShippedScenes, LeavingTheRunOpensTheTitleScene) {
    GameController::instance->LoadGameplay(false);
    Frames(2);
    Press("GameplayManager.MainMenu(true)");
    Frames(1);
    EXPECT_EQ(engine::Engine::Get().ActiveSceneName(), "Title");
    // The run's own objects go with its scene, while the persistent ones below survive the change.
    EXPECT_EQ(GameplayManager::instance, nullptr);
    EXPECT_NE(GameController::instance, nullptr);
    EXPECT_NE(AudioManager::instance, nullptr);
    // Still a single one, so changing scenes twice has not added a second advertising manager.
    EXPECT_EQ(engine::Engine::Get().FindObjectsOfType<AdPluginManager>().size(), 1u);
    EXPECT_FLOAT_EQ(engine::Quality::shadowDistance, 10.0f);
}

}  // namespace
