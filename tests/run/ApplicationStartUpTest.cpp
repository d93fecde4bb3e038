/*
 * Runs the application's start-up and checks what it leaves in the preferences, the analytics, the
 * advert service and the shared instances, then goes on to quitting, scene loads and the mystery
 * box draw. Stored values have to be written before MakeApplicationObject, because the stage and
 * the consent answer take effect as the objects start. After that the tests reach the profile, the
 * tutorial and the rolls through GameController::instance. Scene loads and the removal of
 * duplicate objects are checked after a frame has run.
 */
#include <array>

#include "RunFixture.h"
#include "data/PlayerProfile.h"
#include "platform/Screen.h"

namespace {

class ApplicationStartUp : public RunFixture {};

TEST_F(ApplicationStartUp, FirstLaunchWritesPreferencesAndStartsAdvertsWithoutConsent) {
    MakeAdvertising();
    engine::SceneObject* app = MakeApplicationObject();

    ASSERT_EQ(GameController::instance, app->GetComponent<GameController>());
    EXPECT_EQ(GameController::instance->profile, app->GetComponent<PlayerProfile>());
    EXPECT_EQ(GameController::instance->tutorialManager, app->GetComponent<TutorialManager>());
    EXPECT_TRUE(app->IsPersistent());
    EXPECT_TRUE(engine::Screen::neverSleep);
    EXPECT_EQ(GameController::instance->GetMenuType(), MenuType::MainMenuScreen);

    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::PreferenceStore::GetInt("TutorialStagePP", -1), 0);
    EXPECT_EQ(engine::PreferenceStore::GetInt("BuildNumber"), 78);
    EXPECT_EQ(engine::PreferenceStore::GetInt("result_gdpr_sdk", -1), 0);
    EXPECT_EQ(GameController::instance->tutorialManager->GetTutorialStage(), TutorialStage::ShowStory);
    EXPECT_TRUE(AnalyticsCapture::EngineLines("tutorial_stage_started").empty());

    const auto& starts = engine::AdMediationService::InitializeCalls();
    // ASSERT stops the test here, since starts[0] would be out of range if the service had not
    // been initialised.
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_FALSE(starts[0].consent);
    EXPECT_EQ(starts[0].adTypes, engine::AdMediationService::kRewardedVideo);
    const auto& settings = engine::AdMediationService::CurrentSettings();
    EXPECT_EQ(settings.disabledNetworks,
              (std::vector<std::string>{"amazon_ads", "inmobi", "openx", "smaato", "yandex"}));
    EXPECT_FALSE(settings.locationPermissionCheck);
    EXPECT_FALSE(settings.writeExternalStoragePermissionCheck);
    EXPECT_TRUE(settings.muteVideosIfCallsMuted);
}

TEST_F(ApplicationStartUp, LaterLaunchLoadsTheStoredStageAndRaisesNothing) {
    StoreStage(TutorialStage::CaptureCar);
    // A first launch writes 78, so a 5 that is still there afterwards shows that a later launch
    // leaves the stored number alone.
    engine::PreferenceStore::SetInt("BuildNumber", 5);
    MakeApplicationObject();
    EXPECT_EQ(GameController::instance->tutorialManager->GetTutorialStage(), TutorialStage::CaptureCar);
    EXPECT_EQ(engine::PreferenceStore::GetInt("BuildNumber"), 5);
    EXPECT_TRUE(AnalyticsCapture::Names().empty());
}

TEST_F(ApplicationStartUp, SettingTheStageRaisesAnEventOnlyOnChangeButAlwaysStores) {
    StoreStage(TutorialStage::TapToPlay);
    MakeApplicationObject();
    TutorialManager& tutorial = *GameController::instance->tutorialManager;

    // With the key gone, the 1 read below can only come from the next call: setting an unchanged
    // stage still stores it, but raises no event.
    engine::PreferenceStore::DeleteKey("TutorialStagePP");
    tutorial.SetTutorialStage(TutorialStage::TapToPlay);
    EXPECT_EQ(engine::PreferenceStore::GetInt("TutorialStagePP", -1), 1);
    EXPECT_TRUE(AnalyticsCapture::EngineLines("tutorial_stage_started").empty());

    // Going from stage 1 to 11 is a real change and raises one event. The event carries the stage
    // by name, the preference by number.
    tutorial.SetTutorialStage(TutorialStage::PostTutorial);
    const auto lines = AnalyticsCapture::EngineLines("tutorial_stage_started");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(AnalyticsCapture::Values(lines[0])["stage"], "PostTutorial");
    EXPECT_EQ(engine::PreferenceStore::GetInt("TutorialStagePP"), 11);
}

// One stored consent answer and its outcome: whether the advert service starts at all and, if it
// does, with which consent flag. When started is false, consent is not looked at.
struct ConsentCase {
    int stored;
    bool started;
    bool consent;
};

class AdvertisingStart : public RunFixture, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(AdvertisingStart, FollowsTheStoredConsentAnswer) {
    StoreStage(TutorialStage::TapToPlay);
    PlayerProfile::SetResultGdprSdk(GetParam().stored);
    MakeAdvertising();
    MakeApplicationObject();
    const auto& starts = engine::AdMediationService::InitializeCalls();
    ASSERT_EQ(starts.size(), GetParam().started ? 1u : 0u);
    if (GetParam().started) {
        EXPECT_EQ(starts[0].consent, GetParam().consent);
    }
    AdPluginManager* ads = engine::Engine::Get().FindObjectOfType<AdPluginManager>();
    // A ready video is not enough by itself: with the answers 2 and -1 the service never started,
    // so IsAdAvailable stays false here too.
    engine::AdMediationService::SetVideoAvailable(true);
    EXPECT_EQ(ads->IsAdAvailable(), GetParam().started);
    engine::AdMediationService::SetVideoAvailable(false);
    EXPECT_FALSE(ads->IsAdAvailable());
}

// Answer 1 starts the service with consent and 0 starts it without; 2 and -1 keep it from
// starting.
INSTANTIATE_TEST_SUITE_P(Answers, AdvertisingStart,
                         ::testing::Values(ConsentCase{1, true, true}, ConsentCase{0, true, false},
                                           ConsentCase{2, false, false}, ConsentCase{-1, false, false}));

TEST_F(ApplicationStartUp, LaterCopiesDestroyThemselvesAndTheDataLayerStartsOnce) {
    StoreStage(TutorialStage::TapToPlay);
    MakeAdvertising();
    engine::SceneObject* app = MakeApplicationObject();
    engine::SceneObject* helper = MakeDataLayer();
    ASSERT_TRUE(GameStateManager::CurrentState());
    ASSERT_TRUE(InventoryManager::Currencies());
    ASSERT_TRUE(InventoryManager::SportsCars());
    ASSERT_TRUE(ProgressManager::MissionsManager());
    ASSERT_TRUE(ProgressManager::Stats());
    EXPECT_TRUE(std::filesystem::exists(GameStateManager::SaveFilePath()));

    // The addresses are taken before the copies are made. If a copy started the data layer again,
    // the wallet and statistics would be new objects and the comparisons at the end would show it.
    const auto* wallet = InventoryManager::Currencies().get();
    const auto* stats = ProgressManager::Stats().get();
    // A Ref reads as empty once its object is destroyed, so the copies can still be checked after
    // the frame that removes them; a raw pointer would dangle.
    engine::Ref<engine::SceneObject> appCopy = MakeApplicationObject("GameController copy");
    engine::Ref<engine::SceneObject> helperCopy = MakeDataLayer();
    Frames(1);

    EXPECT_FALSE(appCopy);
    EXPECT_FALSE(helperCopy);
    EXPECT_FALSE(app->IsDestroyed());
    EXPECT_FALSE(helper->IsDestroyed());
    EXPECT_EQ(GameController::instance, app->GetComponent<GameController>());
    EXPECT_EQ(PersistentObjectsHelper::instance, helper->GetComponent<PersistentObjectsHelper>());
    EXPECT_EQ(InventoryManager::Currencies().get(), wallet);
    EXPECT_EQ(ProgressManager::Stats().get(), stats);
}

TEST_F(ApplicationStartUp, QuitSendsTheLastEventAgain) {
    StoreStage(TutorialStage::TapToPlay);
    MakeApplicationObject();
    MakeDataLayer();
    GameController::instance->tutorialManager->SetTutorialStage(TutorialStage::CollectCash);
    // The stage change above is the last event raised before the quit, so its name has to come
    // back inside the quit event.
    engine::Engine::Get().SendApplicationQuit();
    const auto lines = AnalyticsCapture::EngineLines("last_event_before_quit");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(AnalyticsCapture::Values(lines[0])["last_event_name"], "tutorial_stage_started");
}

// Registers Title and Gameplay as scenes that create a single root object named after the scene,
// so a test can tell from the roots which scene is loaded and which has gone.
class SceneSwitching : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        for (const char* scene : {"Title", "Gameplay"})
            engine::Engine::Get().RegisterScene(scene, [](const std::string& name) {
                engine::SceneObject::Create(name + " root");
                return true;
            });
        StoreStage(TutorialStage::TapToPlay);
        MakeApplicationObject();
    }
};

TEST_F(SceneSwitching, MenuOpensOnTheRequestedScreenWithShortShadows) {
    GameController& controller = *GameController::instance;
    controller.LoadGameplay(true);
    Frames(1);
    EXPECT_EQ(engine::Engine::Get().ActiveSceneName(), "Gameplay");
    EXPECT_FLOAT_EQ(engine::Quality::shadowDistance, 150.0f);

    controller.LoadMenu(MenuType::GarageScreen);
    Frames(1);
    EXPECT_EQ(engine::Engine::Get().ActiveSceneName(), "Title");
    EXPECT_FLOAT_EQ(engine::Quality::shadowDistance, 10.0f);
    EXPECT_EQ(controller.GetMenuType(), MenuType::GarageScreen);
    EXPECT_TRUE(engine::SceneObject::Find("Title root"));
    EXPECT_FALSE(engine::SceneObject::Find("Gameplay root"));
    // The controller outlives both loads because its object is persistent, while the root of the
    // scene left behind is destroyed.
    EXPECT_EQ(GameController::instance, &controller);

    // Title is already the active scene here, and asking for the menu again must still change the
    // screen.
    controller.LoadMenu(MenuType::MainMenuScreen);
    Frames(1);
    EXPECT_EQ(controller.GetMenuType(), MenuType::MainMenuScreen);
}

TEST_F(SceneSwitching, GameplayIgnoresItsRaceFlag) {
    for (bool race : {false, true}) {
        // Resetting the distance to 1 in each pass proves that this load set 150; otherwise the
        // second pass could succeed on the value left by the first.
        engine::Quality::shadowDistance = 1;
        GameController::instance->LoadGameplay(race);
        Frames(1);
        EXPECT_EQ(engine::Engine::Get().ActiveSceneName(), "Gameplay");
        EXPECT_FLOAT_EQ(engine::Quality::shadowDistance, 150.0f);
    }
}

TEST(MysteryBoxRoll, BandsAreSixtyFiveThirtyFive) {
    // Each pair is a roll and its box type, taken at both ends of each band: 1 to 65 gives type 1,
    // 66 to 95 type 2 and 96 to 100 type 3, which makes 65, 30 and 5 per cent.
    const std::array<std::pair<int, int>, 6> cases = {{{1, 1}, {65, 1}, {66, 2}, {95, 2}, {96, 3}, {100, 3}}};
    for (auto [roll, type] : cases) EXPECT_EQ(GameController::MysteryBoxTypeForRoll(roll), type) << roll;
}

TEST_F(ApplicationStartUp, TenThousandRollsComeNearSixtyFiveThirtyFive) {
    StoreStage(TutorialStage::TapToPlay);
    MakeApplicationObject();
    GameController& controller = *GameController::instance;
    // Types run from 1 to 3, so four slots let the type serve as the index and slot 0 stays at
    // zero.
    std::array<int, 4> counts{};
    for (int i = 0; i < 10000; ++i) {
        const int roll = controller.DetermineMysteryBox();
        ASSERT_GE(roll, 1);
        ASSERT_LE(roll, 100);
        const int type = controller.GetMysteryBox();
        ASSERT_EQ(type, GameController::MysteryBoxTypeForRoll(roll));
        ++counts[static_cast<std::size_t>(type)];
    }
    // For 10000 fair rolls the standard deviations are about 48, 46 and 22. The margins lie more
    // than four deviations out, so chance alone will hardly ever fail the test.
    EXPECT_NEAR(counts[1], 6500, 250);
    EXPECT_NEAR(counts[2], 3000, 250);
    EXPECT_NEAR(counts[3], 500, 100);
}

TEST_F(ApplicationStartUp, VideoRewardBoxRollIsStoredInThePreferences) {
    StoreStage(TutorialStage::TapToPlay);
    MakeApplicationObject();
    // A single draw could match an old stored value by luck; over twenty draws the profile and the
    // controller have to agree each time.
    for (int i = 0; i < 20; ++i) {
        GameController::instance->DetermineVideoRewardMysteryBox();
        const int stored = GameController::instance->profile->GetRewardedVideoMysteryBox();
        EXPECT_EQ(stored, GameController::instance->GetMysteryBox());
        EXPECT_GE(stored, 1);
        EXPECT_LE(stored, 3);
    }
}

}  // namespace
