#pragma once
// Fixture of the run tests: a clean engine, preferences, data stores,
// analytics capture and advertising stand-in; helpers that build the first
// scene's persistent object and a run scene in code.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/GameItemsCatalogue.h"
#include "data/GameStateManager.h"
#include "data/InventoryManager.h"
#include "data/PlayerProfile.h"
#include "data/ProgressManager.h"
#include "menus/SplashScreen.h"
#include "menus/TutorialManager.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/PersistentData.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/services/AdMediationService.h"
#include "run/GameController.h"
#include "run/GameplayManager.h"
#include "run/PersistentObjectsHelper.h"
#include "run_screens/IngameMenuController.h"
#include "services/AdPluginManager.h"
#include "support/AnalyticsCapture.h"

class RunFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        engine::Engine::Get().Reset();
        engine::DebugLog::StartCapture();
        engine::Random::InitState(11);
        engine::PreferenceStore::ResetForTests();
        engine::AdMediationService::ResetForTests();
        ClearStores();
        std::error_code ec;
        std::filesystem::remove(GameStateManager::SaveFilePath(), ec);
        // The store reads its file again on first use: no test sees an earlier test's preferences.
        std::filesystem::remove(engine::PersistentData::Path() + "/prefs.json", ec);
        analytics = std::make_unique<AnalyticsCapture>();
    }

    void TearDown() override {
        engine::Engine::Get().Reset();
        analytics.reset();
        ClearStores();
        engine::AdMediationService::ResetForTests();
        engine::PreferenceStore::ResetForTests();
        engine::DebugLog::StopCapture();
    }

    static void ClearStores() {
        InventoryManager::ResetForTests();
        ProgressManager::ResetForTests();
        GameStateManager::Reset();
        GameItemsCatalogue::ResetForTests();
        SplashScreen::ResetForTests();
    }

    // The first scene's application object: GameController, PlayerProfile and
    // TutorialManager in that order, made together as a scene load makes them.
    static engine::SceneObject* MakeApplicationObject(const std::string& name = "GameController") {
        engine::Engine::Get().HoldCreation();
        engine::SceneObject* app = engine::SceneObject::Create(name);
        app->AddComponent<GameController>();
        app->AddComponent<PlayerProfile>();
        app->AddComponent<TutorialManager>();
        engine::Engine::Get().ReleaseCreation();
        return app;
    }

    static engine::SceneObject* MakeAdvertising() {
        engine::SceneObject* ads = engine::SceneObject::Create("AdPluginManager");
        ads->AddComponent<AdPluginManager>();
        return ads;
    }

    static engine::SceneObject* MakeDataLayer() {
        engine::SceneObject* helper = engine::SceneObject::Create("PersistentObjectsHelper");
        helper->AddComponent<PersistentObjectsHelper>();
        return helper;
    }

    // A later launch at the given stage (the first-launch branch does not run).
    static void StoreStage(TutorialStage stage) {
        engine::PreferenceStore::SetInt(TutorialManager::kStagePreference, static_cast<int>(stage));
    }

    static void Frames(int n) { engine::Engine::Get().RunFrames(n, kFrame); }

    std::unique_ptr<AnalyticsCapture> analytics;
};
