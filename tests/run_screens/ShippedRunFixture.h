#pragma once
// The shipped first scene and run scene, driven as a player would through the
// script driver: frames of 1/60 s, presses, the back key and checks of what
// the screens show.
#include <sstream>
#include <string>

#include "app/EngineSetUp.h"
#include "data/CurrencyManager.h"
#include "data/MissionsManager.h"
#include "platform/audio/AudioComponents.h"
#include "platform/input/Input.h"
#include "platform/input/InputHook.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderComponents.h"
#include "platform/scene/SceneFiles.h"
#include "platform/script/ScriptDriver.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiComponents.h"
#include "run/RunComponents.h"
#include "run/RunFixture.h"
#include "run_screens/RunScreenComponents.h"
#include "services/ServiceComponents.h"

class ShippedRun : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        analytics.reset();  // the first scene brings its own analytics manager
        SetUpEngine();
    }
    void TearDown() override {
        engine::Input::Reset();
        RunFixture::TearDown();
    }

    // The first scene at a later launch at `stage`, then the run scene.
    void StartRun(TutorialStage stage = TutorialStage::PostTutorial, int headstarts = 0) {
        StoreStage(stage);
        ASSERT_TRUE(engine::Engine::Get().LoadSceneNow("StartUp"));
        if (headstarts > 0) InventoryManager::Consumables()->AddToHeadstarts(headstarts);
        GameController::instance->LoadGameplay(false);
        engine::Engine::Get().RunSeconds(0.3f, kFrame);  // past the loading cover
        ASSERT_NE(GameplayManager::instance, nullptr);
        run = GameplayManager::instance.Get();
        menus = GameplayManager::ingameMenuController.Get();
    }

    // Runs script lines; the failure message names the failing line.
    void Script(const std::string& lines) {
        std::ostringstream out;
        engine::ScriptDriver driver(out);
        const std::string error = driver.RunScript(lines, "script");
        EXPECT_EQ(error, "") << out.str();
    }

    // Runs frames until `seconds` of game time have passed.
    static void GameSeconds(double seconds) {
        const double until = engine::Time::GameTime() + seconds;
        while (engine::Time::GameTime() < until) Frames(1);
    }
    static engine::SceneObject* At(const std::string& path) { return engine::ScriptDriver::FindPath(path); }
    static std::string TextAt(const std::string& path) {
        engine::SceneObject* object = At(path);
        auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<no text at " + path + ">";
    }
    static bool ActiveAt(const std::string& path) {
        engine::SceneObject* object = At(path);
        return object && object->activeInHierarchy();
    }
    static const CurrencyManagerPtr& Wallet() { return InventoryManager::Currencies(); }
    static int Balance(CurrencyType type) { return Wallet()->GetBalance(type); }
    static void SetBalance(CurrencyType type, int amount) {
        const int now = Balance(type);
        if (amount > now) Wallet()->Add(Cost(amount - now, type));
        if (amount < now) Wallet()->Deduct(Cost(now - amount, type));
    }
    static const std::vector<MissionPtr>& Missions() { return ProgressManager::MissionsManager()->ActiveMissions(); }

    GameplayManager* run = nullptr;
    IngameMenuController* menus = nullptr;
};
