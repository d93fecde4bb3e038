// Install attribution and deep links in the shipped first scene: the links
// and the attribution answers reach the game through the main loop and
// become analytics events; an unavailable deep-link service is logged.
#include <thread>

#include "menus/SplashScreen.h"
#include "platform/Screen.h"
#include "platform/services/AttributionService.h"
#include "platform/services/DeepLinkService.h"
#include "platform/services/MobileAnalyticsService.h"
#include "run_screens/ShippedRunFixture.h"
#include "services/AppFlyerInitializer.h"
#include "services/FireBaseDynamicLinkInitializer.h"

namespace {

using engine::AttributionService;
using engine::DeepLinkService;

// The services are reached through static calls and keep their state between tests, so they are
// reset on both sides of each one. In SetUp this comes after the base class, so that the logs
// start empty for the test itself.
class DeepLinks : public ShippedRun {
protected:
    void SetUp() override {
        ShippedRun::SetUp();
        DeepLinkService::ResetForTests();
        AttributionService::ResetForTests();
        engine::MobileAnalyticsService::ResetForTests();
        AnalyticsCapture::Clear();
    }
    void TearDown() override {
        ShippedRun::TearDown();
        DeepLinkService::ResetForTests();
        AttributionService::ResetForTests();
        engine::MobileAnalyticsService::ResetForTests();
    }
    // Links, answers and a dependency status that a test wants present at launch must be set
    // before this call. It returns nothing because the ASSERT macros need a void function.
    void Launch() {
        StoreStage(TutorialStage::PostTutorial);
        ASSERT_TRUE(engine::Engine::Get().LoadSceneNow("StartUp"));
        SplashScreen::StandAside();
        links = engine::Engine::Get().FindObjectOfType<FireBaseDynamicLinkInitializer>();
        ASSERT_NE(links, nullptr);
    }
    // Frames until the service's thread has answered and the main loop took it.
    static void Settle() {
        // Each round gives the component a frame to ask and the service's thread time to answer.
        // An answer can lead to the next request, hence several rounds; the last frame takes what
        // the final wait left ready.
        for (int i = 0; i < 3; ++i) {
            Frames(1);
            DeepLinkService::WaitUntilIdle();
        }
        Frames(1);
    }
    static std::vector<std::string> LinkEvents() {
        std::vector<std::string> urls;
        for (const auto& line : AnalyticsCapture::EngineLines("firebase_dynamic_link_callback"))
            urls.push_back(AnalyticsCapture::Values(line)["url"]);
        return urls;
    }
    static std::vector<std::string> DeepLinkProperties() {
        std::vector<std::string> values;
        // The log mixes several kinds of call, so only user properties with this one name are
        // picked out.
        for (const auto& line : engine::MobileAnalyticsService::Log())
            if (line["call"] == "setUserProperty" && line["name"] == "DeepLink") values.push_back(line["value"]);
        return values;
    }

    // Set by Launch and null before it. The scene owns the component, so the pointer dangles once
    // its object is destroyed.
    FireBaseDynamicLinkInitializer* links = nullptr;
};

TEST_F(DeepLinks, ALinkOfTheLaunchRaisesOneEventInTheMainLoopAndSetsTheProperty) {
    DeepLinkService::ReceiveLink("highway-hopper://promo/summer");
    Launch();
    // No frame has run since the scene was loaded, so the answer cannot have been taken yet and
    // the status still has its starting value.
    EXPECT_EQ(links->dependencyStatus, DeepLinkService::DependencyStatus::UnavailableOther)
        << "until the check answers";
    Settle();
    EXPECT_EQ(links->dependencyStatus, DeepLinkService::DependencyStatus::Available);
    EXPECT_TRUE(links->initialized);
    EXPECT_EQ(LinkEvents(), (std::vector<std::string>{"highway-hopper://promo/summer"}));
    EXPECT_EQ(DeepLinkProperties(), (std::vector<std::string>{"highway-hopper://promo/summer"}));
    // Collection must be switched on before anything else reaches the service, so it is the first
    // entry, ahead of the user property.
    EXPECT_EQ(engine::MobileAnalyticsService::Log()[0].dump(),
              R"({"call":"setAnalyticsCollectionEnabled","enabled":true})");
    EXPECT_TRUE(engine::DebugLog::CapturedContains("Received dynamic link highway-hopper://promo/summer"));
    EXPECT_TRUE(engine::DebugLog::CapturedContains("Received Registration Token"));
    // More frames after the link was taken show that it is used up and not raised again on each
    // pass.
    Settle();
    EXPECT_EQ(LinkEvents().size(), 1u) << "once";
}

TEST_F(DeepLinks, ALinkHandedOverLaterReachesTheMenuSceneSanitised) {
    Launch();
    Settle();
    GameController::instance->LoadMenu(MenuType::MainMenuScreen);
    Frames(2);
    ASSERT_EQ(engine::Engine::Get().ActiveSceneName(), "Title");
    // The link arrives on a thread that is not the main loop's. Joining it before Settle makes
    // sure that the link has been handed over before frames are counted.
    std::thread secondLaunch([] { DeepLinkService::ReceiveLink("highway-hopper://gift\r\n\x1b[2Jforged line"); });
    secondLaunch.join();
    Settle();
    // The carriage return, the newline and the escape character are dropped. The printable rest of
    // the sequence, "[2J", stays as ordinary text, so a link can neither start a new log line nor
    // control a terminal.
    EXPECT_EQ(LinkEvents(), (std::vector<std::string>{"highway-hopper://gift[2Jforged line"}));
    EXPECT_FALSE(engine::DebugLog::CapturedContains("\x1b"));
}

TEST_F(DeepLinks, AnEmptyLinkRaisesTheEventAndLeavesThePropertyAlone) {
    // Not empty when it is handed over: cleaning removes the newline and leaves an empty text. The
    // event is still raised with that empty url, but no user property is set.
    DeepLinkService::ReceiveLink("\n");
    Launch();
    Settle();
    EXPECT_EQ(LinkEvents(), (std::vector<std::string>{""}));
    EXPECT_TRUE(DeepLinkProperties().empty());
}

TEST_F(DeepLinks, AMissingDependencyIsLoggedAndNoLinkIsEverRaised) {
    // Has to be set before the launch, since the component asks for the status as it starts up.
    // The link is already waiting by then and must still not come through.
    DeepLinkService::SetDependencyStatus(DeepLinkService::DependencyStatus::UnavailableMissing);
    DeepLinkService::ReceiveLink("highway-hopper://x");
    Launch();
    Settle();
    EXPECT_EQ(links->dependencyStatus, DeepLinkService::DependencyStatus::UnavailableMissing);
    EXPECT_FALSE(links->initialized);
    EXPECT_TRUE(engine::DebugLog::CapturedContains("UnavailableMissing"));
    EXPECT_TRUE(LinkEvents().empty());
    EXPECT_TRUE(engine::MobileAnalyticsService::Log().empty()) << "collection is not switched on here";
}

// Mend: the handlers live no longer than the component they call into.
TEST_F(DeepLinks, TheHandlersGoWithTheComponent) {
    Launch();
    Settle();
    EXPECT_TRUE(links->sceneObject().IsPersistent()) << "it outlives the first scene, as its handlers do";
    // Destroys the object at once, without waiting for the end of a frame; links must not be used
    // from here on.
    engine::SceneObject::DestroyImmediate(&links->sceneObject());
    DeepLinkService::ReceiveLink("highway-hopper://late");
    Settle();
    EXPECT_TRUE(LinkEvents().empty());
    // The service did receive the link, so the missing event above comes from the removed handler
    // and not from a link that never arrived.
    EXPECT_EQ(DeepLinkService::Log().back().dump(), R"({"call":"link","url":"highway-hopper://late"})");
}

TEST_F(DeepLinks, PushMessagesAreOnlyLogged) {
    Launch();
    Settle();
    DeepLinkService::ReceiveMessage("promotions");
    Settle();
    EXPECT_TRUE(engine::DebugLog::CapturedContains("Received a new message from: promotions"));
    EXPECT_TRUE(LinkEvents().empty());
}

TEST_F(DeepLinks, AttributionStartsAtLaunchAndItsConversionDataIsAnEventOfAllThreeSinks) {
    // Both settings start at values other than those expected, so the checks below can pass only
    // if the launch changes them.
    engine::Application::runInBackground = false;
    engine::Screen::orientation = engine::ScreenOrientation::AutoRotation;
    Launch();
    Frames(2);
    EXPECT_TRUE(engine::Application::runInBackground);
    EXPECT_EQ(engine::Screen::orientation, engine::ScreenOrientation::Portrait);
    std::vector<std::string> calls;
    for (const auto& line : AttributionService::Log()) calls.push_back(line["call"]);
    // The order matters: the app id is set before the start, and the conversion data is requested
    // only after it. The answer comes last.
    EXPECT_EQ(calls, (std::vector<std::string>{"setAppId", "start", "trackAppLaunch", "loadConversionData", "answer"}));
    // The log holds only true in place of the key, so the key itself cannot reach a log through
    // this line.
    EXPECT_EQ(AttributionService::Log()[1].dump(), R"({"call":"start","developerKey":true})")
        << "the key is not written";
    const auto data = AnalyticsCapture::EngineLines("appsflyer_conversion_data");
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(AnalyticsCapture::Values(data[0])["data"], AttributionService::kOrganicInstall);
    // Equal counts show that no event went to the engine's service alone; the conversion data is
    // the latest one.
    ASSERT_EQ(AnalyticsCapture::Attribution().size(), AnalyticsCapture::Engine().size());
    EXPECT_EQ(AnalyticsCapture::Attribution().back()["event"], "appsflyer_conversion_data");
    EXPECT_TRUE(engine::Engine::Get().FindObjectOfType<AppFlyerInitializer>()->sceneObject().IsPersistent());

    // The conversion data was the last event raised, so the wrapper names it and carries its data
    // parameter along.
    AnalyticsManager::instance->LogLastEventBeforeQuit();
    const auto last = AnalyticsCapture::EngineLines("last_event_before_quit");
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(AnalyticsCapture::Values(last[0])["last_event_name"], "appsflyer_conversion_data");
    EXPECT_EQ(AnalyticsCapture::Values(last[0])["data"], AttributionService::kOrganicInstall);
}

TEST_F(DeepLinks, AnAppOpenAttributionIsAnEventAndErrorsAreOnlyLogged) {
    // The answers are queued before the launch because attribution starts with it. Of the three,
    // only the app-open one may become an event; the two failures must leave just their text in
    // the debug log.
    AttributionService::SetAnswers({{AttributionService::AnswerKind::ConversionDataError, "network down"},
                                    {AttributionService::AnswerKind::AppOpenAttribution, "highway-hopper://open"},
                                    {AttributionService::AnswerKind::AppOpenAttributionFailure, "no attribution"}});
    Launch();
    Frames(2);
    EXPECT_TRUE(AnalyticsCapture::EngineLines("appsflyer_conversion_data").empty());
    const auto opened = AnalyticsCapture::EngineLines("appsflyer_attribution");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(AnalyticsCapture::Values(opened[0])["url"], "highway-hopper://open");
    EXPECT_TRUE(engine::DebugLog::CapturedContains("network down"));
    EXPECT_TRUE(engine::DebugLog::CapturedContains("no attribution"));
}

}  // namespace
