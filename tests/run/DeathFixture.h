#pragma once
// A run scene for the death, continue and end-of-run tests: the run scene of
// RunSceneFixture with the continue offer, the death screen and the tracker
// components, the consent seen, the leaderboard stand-in emptied and a box
// screen template that the tests close by hand.
#include <string>

#include "support/ObjectPathBuilder.h"
#include "data/PlayerProfile.h"
#include "RunSceneFixture.h"
#include "data/Cost.h"
#include "data/IngameTracker.h"
#include "platform/TextResources.h"
#include "platform/scene/Templates.h"
#include "platform/services/LocalLeaderboard.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "run_screens/ContinuePopup.h"
#include "run_screens/DeathMenuScreen.h"
#include "run_screens/ScreenChildren.h"
#include "services/GameCenterGPGSManager.h"

class DeathFixture : public RunSceneFixture {
protected:
    static constexpr const char* kBoxScreen = "TestBoxScreen";

    void SetUp() override {
        RunSceneFixture::SetUp();
        engine::LocalLeaderboard::ResetForTests();
        engine::TextResources::SetOverride(engine::Templates::ResourcePath(kBoxScreen), R"({"name": "TestBoxScreen"})");
    }
    void TearDown() override {
        RunSceneFixture::TearDown();
        engine::TextResources::ClearOverrides();
        engine::Templates::ClearCache();
    }

    // A later launch at the stage, a run scene set up, its pre-run screen
    // closed and the run going at full time scale.
    void Start(TutorialStage stage = TutorialStage::PostTutorial) {
        for (const char* scene : {"Title", "Gameplay"})
            engine::Engine::Get().RegisterScene(scene, [](const std::string&) { return true; });
        PlayerProfile::SetHasSeenFirstAd(1);
        PlayerProfile::SetResultGdprSdk(0);  // the advertising starts, without consent
        StartApplication(stage);
        GameController::instance->mysteryBoxScreenTemplate = {kBoxScreen};
        engine::SceneObject::Create("IngameTracker")->AddComponent<IngameTracker>();
        BuildRun();
        AddContinueOffer();
        AddDeathScreen();
        engine::Engine::Get().RunSeconds(0.3f, kFrame);
        if (menus->headstartMenuInFront) menus->SetHeadstartMenu(false);
        Unpause();
        AnalyticsCapture::Clear();
    }

    engine::SceneObject* Child(engine::SceneObject* parent, const std::string& path) {
        return BuildObjectPath(*parent, path, true);
    }
    template <class W> W* Widget(engine::SceneObject* parent, const std::string& path) {
        engine::SceneObject* object = Child(parent, path);
        W* widget = object->GetComponent<W>();
        return widget ? widget : object->AddComponent<W>();
    }

    void AddContinueOffer() {
        engine::SceneObject* popup = menus->continuePopup.Get();
        for (const char* text :
             {"ContinueGroup/ContinueWithPremiumButton/Value",
              "ContinueScoreGroup/Container/CurrentVsHighScoreGroup/Progress",
              "ContinueScoreGroup/Container/CurrentVsHighScoreGroup/Total",
              "ContinueMissionGroup/Container/StatusNumbersGroup/Progress",
              "ContinueMissionGroup/Container/StatusNumbersGroup/Total",
              "ContinueMissionGroup/Container/MissionDescription", "ContinueVehicleCaptureGroup/Container/VehicleName"})
            Widget<engine::Text>(popup, text);
        for (const char* image : {"ContinueGroup/TimerGroup/Timer", "ContinueGroup/ContinueWithAds",
                                  "ContinueMissionGroup/Container/StatusImage/StatusImageCompleted",
                                  "ContinueVehicleCaptureGroup/Container/VehicleImage"})
            Widget<engine::Image>(popup, image);
        offer = popup->AddComponent<ContinuePopup>();
    }

    void AddDeathScreen() {
        engine::SceneObject* screen = menus->deathMenu.Get();
        for (const char* text : {"ScoreGroup/CashGroup/Value", "ScoreGroup/ScoreGroup/Value",
                                 "ScoreGroup/MissionsButtonGroup/Value", "TutorialGroup/Text"})
            Widget<engine::Text>(screen, text);
        for (const char* path :
             {"ScoreGroup/CashGroup/Icon", "ScoreGroup/CashGroup/2X", "DoublerGroup/CashDoublerButton",
              "DoublerGroup/CashDoublerDisabled", "DoublerGroup/ContainerMask/Sunrays", "TutorialGroup/GarageButton",
              "TutorialGroup/PlayButton"})
            Child(screen, path);
        deathScreen = screen->AddComponent<DeathMenuScreen>();
    }

    // A fatal event and the 1.5 s until the continue offer opens.
    void FallAndWaitForOffer() {
        run->ContinueBeforeDeath();
        engine::Engine::Get().RunSeconds(1.55f, kFrame);
    }

    bool OfferOpen() const { return menus->continuePopup->activeSelf(); }
    bool AdButtonShown() { return Child(menus->continuePopup.Get(), "ContinueGroup/ContinueWithAds")->activeSelf(); }
    bool OverlayShown() const { return menus->adFinishWaitingBlackOverlay->activeSelf(); }
    bool DeathMenuOpen() const { return menus->deathMenu->activeSelf(); }

    static int Balance(CurrencyType currency) { return InventoryManager::Currencies()->GetBalance(currency); }
    static void Give(int amount, CurrencyType currency) { InventoryManager::Currencies()->Add(Cost(amount, currency)); }
    static int EventCount(const std::string& name) {
        return static_cast<int>(AnalyticsCapture::EngineLines(name).size());
    }

    ContinuePopup* offer = nullptr;
    DeathMenuScreen* deathScreen = nullptr;
};
