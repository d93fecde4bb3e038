#pragma once
// A run scene for the death, continue and end-of-run tests: the run scene of
// RunSceneFixture (whose shipped canvas brings the continue offer and the
// death screen) with the tracker, the consent seen, the leaderboard stand-in emptied and a box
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
        offer = menus->continuePopup->GetComponent<ContinuePopup>();
        deathScreen = menus->deathMenu->GetComponent<DeathMenuScreen>();
        engine::Engine::Get().RunSeconds(0.3f, kFrame);
        if (menus->headstartMenuInFront) menus->SetHeadstartMenu(false);
        Unpause();
        AnalyticsCapture::Clear();
    }

    engine::SceneObject* Child(engine::SceneObject* parent, const std::string& path) {
        return BuildObjectPath(*parent, path, true);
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
