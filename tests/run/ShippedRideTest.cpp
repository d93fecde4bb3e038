/*
 * Loads the shipped start scene, enters gameplay and plays one short ride through scripted
 * touches, checking the live run objects between scripts. Set-up stores a tutorial stage and loads
 * the scenes, and the test then reads the manager, character and input singletons that gameplay
 * has filled. One script driver serves the whole test, so a finger put down by one script is still
 * down when the next begins. The ride goes in a fixed order: countdown, steering, release, jump.
 */
#include <sstream>

#include "app/EngineSetUp.h"
#include "RunFixture.h"
#include "platform/ComponentRegistry.h"
#include "platform/audio/AudioComponents.h"
#include "platform/input/Input.h"
#include "platform/input/InputHook.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderComponents.h"
#include "platform/scene/SceneFiles.h"
#include "platform/script/ScriptDriver.h"
#include "platform/ui/UiComponents.h"
#include "run/Character.h"
#include "run/InputController.h"
#include "run/RoadComponents.h"
#include "run/RunComponents.h"
#include "run/Vehicle.h"
#include "run/VehicleManager.h"
#include "run_screens/RunScreenComponents.h"
#include "services/ServiceComponents.h"

namespace {

// The shipped run scene under the script driver: the player rides the first
// vehicle, steers it by a drag, jumps, and the traffic the road asks for
// comes from the traffic manager.
class ShippedRide : public RunFixture {
protected:
    // The stage is stored before any scene loads, and two frames pass before the singletons are
    // read. A failed ASSERT here keeps the test body from running, so the body can use these
    // pointers without checking them again.
    void SetUp() override {
        RunFixture::SetUp();
        analytics.reset();
        SetUpEngine();  // the road's components come with the run's
        StoreStage(TutorialStage::PostTutorial);
        ASSERT_TRUE(engine::Engine::Get().LoadSceneNow("StartUp"));
        GameController::instance->LoadGameplay(false);
        Frames(2);
        ASSERT_NE(GameplayManager::instance, nullptr);
        ASSERT_NE(GameplayManager::vehicleManager, nullptr);
        ASSERT_NE(GameplayManager::character, nullptr);
        ASSERT_NE(GameplayManager::inputController, nullptr);
    }
    void TearDown() override {
        // Input state is static and outlives the fixture, so a finger left down would otherwise
        // reach the next test.
        engine::Input::Reset();
        RunFixture::TearDown();
    }
    // Returns an empty string when every line ran and the error text otherwise, hence the
    // comparisons with "".
    std::string Script(const std::string& text) { return driver.RunScript(text); }

    std::ostringstream out;
    engine::ScriptDriver driver{out};
};

TEST_F(ShippedRide, RidesSteersAndJumpsFromTheSceneFiles) {
    VehicleManager* traffic = GameplayManager::vehicleManager.Get();
    Character* character = GameplayManager::character.Get();
    ASSERT_NE(traffic->GetMountedVehicle(), nullptr);
    EXPECT_EQ(character->playerState, PlayerState::Mounted);
    ASSERT_NE(character->GetLasso(), nullptr);
    EXPECT_FALSE(character->GetLasso()->sceneObject().activeSelf());

    // Play, then the 3-2-1 countdown.
    const auto* play = engine::ComponentRegistry::FindHandler("GameplayManager.PlayFromStartScreen");
    // The handler is looked up by its registered name, so a missing registration fails here and
    // not as a call through null.
    ASSERT_NE(play, nullptr);
    (*play)(GameplayManager::ingameMenuController->sceneObject());
    ASSERT_EQ(Script("seconds 3"), "");
    EXPECT_FALSE(GameplayManager::inputController->jumpDisabled);
    const float startZ = GameplayManager::instance->GetPlayerPositionZ();
    EXPECT_GT(startZ, 10);

    Vehicle* ridden = traffic->GetMountedVehicle()->sceneObject().GetComponent<Vehicle>();
    const float startX = ridden->transform().position().x;
    ASSERT_EQ(Script("hold 270 700\ndrag 60 0 6\nframes 20"), "");
    EXPECT_GT(ridden->transform().position().x, startX + 0.5f);
    // Letting go is what starts the jump; the hold and drag above left the finger down.
    ASSERT_EQ(Script("release\nframes 3"), "");
    EXPECT_EQ(character->playerState, PlayerState::InJump);
    EXPECT_TRUE(character->GetLasso()->sceneObject().activeSelf());
    EXPECT_EQ(traffic->GetMountedVehicle(), nullptr);
    ASSERT_EQ(Script("seconds 3"), "");
    EXPECT_GT(GameplayManager::instance->GetPlayerPositionZ(), startZ + 40);
}

}  // namespace
