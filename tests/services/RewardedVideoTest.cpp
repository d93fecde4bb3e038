/*
 * Follows a rewarded video from the request to its effect on the run. The continue offer or the
 * cash doubler asks for a video, the advert service reports the close from its own thread, a
 * main-loop frame picks the report up, and the result is applied about a second later. While
 * HasSeenFirstAd is 0, a request goes through a consent popup first, and leaving the popup starts
 * the video. Tests set the service's behaviour before the step that depends on it, then call
 * WaitForPendingReport before running frames, because otherwise the report might still be on its
 * way.
 */
#include <thread>
#include <vector>

#include "run/DeathFixture.h"
#include "data/PlayerProfile.h"
#include "platform/input/Input.h"
#include "platform/services/WebPages.h"
#include "platform/audio/AudioSource.h"
#include "run/AudioManager.h"
#include "run_screens/DeathComponents.h"
#include "services/AppoDealContainer.h"

namespace {

constexpr const char* kConsentTemplate = "TestConsentPopup";

class RewardedVideo : public DeathFixture {
protected:
    void SetUp() override {
        DeathFixture::SetUp();
        RegisterDeathComponents();
        engine::WebPages::ResetForTests();
        // The popup template is supplied as text under the resource path that its name maps to.
        // The three detail entries refer to the children by name, so a child and its entry have to
        // be renamed together.
        engine::TextResources::SetOverride(engine::Templates::ResourcePath(kConsentTemplate), R"({
          "name": "ConsentPopup",
          "components": [{"component": "AppoDealContainer", "initialDetails": "DealDetails",
                          "agreedDetails": "AgreedDetails", "notAgreedDetails": "DisagreedDetails", "canvas": "."}],
          "children": [{"name": "DealDetails"}, {"name": "AgreedDetails"}, {"name": "DisagreedDetails"}]
        })");
    }

    AdPluginManager* Ads() { return engine::Engine::Get().FindObjectOfType<AdPluginManager>(); }

    // The continue offer with its advert button, the advert requested.
    void RequestContinueVideo() {
        FallAndWaitForOffer();
        // A failed ASSERT in a helper leaves only the helper; the calling test goes on with its
        // next line.
        ASSERT_TRUE(OfferOpen());
        ASSERT_TRUE(AdButtonShown());
        menus->ContinuePopupContinueAdButton();
    }

    static std::vector<std::string> AdViewedLocations() {
        std::vector<std::string> locations;
        // Gives one location per ad_viewed event, in the order received, so comparing the whole
        // list also checks how many events were sent.
        for (const auto& line : AnalyticsCapture::EngineLines("ad_viewed"))
            locations.push_back(AnalyticsCapture::Values(line)["location"]);
        return locations;
    }

    // Searches afresh on each call, so a null result shows that the popup is gone; a pointer kept
    // from before it was left must not be used.
    AppoDealContainer* ConsentPopup() { return engine::Engine::Get().FindObjectOfType<AppoDealContainer>(); }
};

TEST_F(RewardedVideo, AVideoClosedOnTheServiceThreadReachesTheRunThroughTheMainLoopOneSecondLater) {
    Start();
    RequestContinueVideo();
    EXPECT_TRUE(OverlayShown());
    EXPECT_TRUE(offer->adOnTop);
    engine::AdMediationService::WaitForPendingReport();  // the report has left the service's thread
    EXPECT_FALSE(Ads()->videoFinshed);                   // nothing acts off the main loop
    EXPECT_TRUE(run->almostDead);
    // One frame is enough for the main loop to take over the waiting report.
    Frames(1);
    EXPECT_TRUE(Ads()->videoFinshed);
    // The two runs straddle the one-second delay: after 0.9 s nothing has changed, and after 0.9 +
    // 0.15 = 1.05 s the continue has been granted.
    engine::Engine::Get().RunSeconds(0.9f, kFrame);
    EXPECT_TRUE(run->almostDead);
    EXPECT_TRUE(OverlayShown());
    EXPECT_TRUE(AdViewedLocations().empty());
    engine::Engine::Get().RunSeconds(0.15f, kFrame);
    EXPECT_FALSE(run->almostDead);
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(OfferOpen());
    EXPECT_EQ(run->numContinueDone, 1);
    EXPECT_EQ(engine::AdMediationService::ShownPlacements(), (std::vector<std::string>{"PTC"}));
    EXPECT_EQ(AdViewedLocations(), (std::vector<std::string>{"PTC"}));
    const auto continued = AnalyticsCapture::EngineLines("gameplay_run_continued");
    ASSERT_EQ(continued.size(), 1u);
    EXPECT_EQ(AnalyticsCapture::Values(continued[0])["continue_using"], "Ad");
    EXPECT_EQ(offer->GetNumPremiumCost(), 1);  // an advert continue leaves the price
}

TEST_F(RewardedVideo, AVideoClosedEarlyDeclinesTheContinue) {
    Start();
    engine::AdMediationService::SetVideosWatchedToEnd(false);
    RequestContinueVideo();
    engine::AdMediationService::WaitForPendingReport();
    // 1.1 s is just past the one-second delay, so the result has been applied.
    engine::Engine::Get().RunSeconds(1.1f, kFrame);
    EXPECT_TRUE(run->dead);
    EXPECT_FALSE(OfferOpen());
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(run->numContinueDone, 0);
    // An early close is still logged as viewed, so this event alone does not mean that a reward
    // was given.
    EXPECT_EQ(AdViewedLocations(), (std::vector<std::string>{"PTC"}));
}

// Mend: a result that comes after the offer was declined, or after the run ended, revives nothing.
class LateVideoResult : public RewardedVideo, public ::testing::WithParamInterface<float> {};

TEST_P(LateVideoResult, RevivesNothing) {
    Start();
    // Keeps the video open until CloseShownVideo is called, so the test decides when the result
    // arrives.
    engine::AdMediationService::SetHoldsVideosOpen(true);
    RequestContinueVideo();
    menus->HandleBackKey();  // the back key declines the open offer
    EXPECT_TRUE(run->dead);
    engine::Engine::Get().RunSeconds(GetParam(), kFrame);
    // The close is made from another thread, as the service would do it. The join guarantees that
    // the close call has returned before the test waits for its report.
    std::thread service([] { engine::AdMediationService::CloseShownVideo(true); });
    service.join();
    engine::AdMediationService::WaitForPendingReport();
    // Runs well past the one-second delay, so a revival would have happened by now if one were
    // coming.
    engine::Engine::Get().RunSeconds(1.5f, kFrame);
    EXPECT_TRUE(run->dead);
    EXPECT_EQ(run->GetPlayerHealth(), 1.0f);
    EXPECT_EQ(run->numContinueDone, 0);
    EXPECT_TRUE(AnalyticsCapture::EngineLines("gameplay_run_continued").empty());
    EXPECT_FALSE(OverlayShown());
    EXPECT_TRUE(DeathMenuOpen());
    EXPECT_EQ(AdViewedLocations(), (std::vector<std::string>{"PTC"}));
}

INSTANTIATE_TEST_SUITE_P(DeclinedThenClosedAfter, LateVideoResult, ::testing::Values(0.0f, 2.0f));

// Left open: the advert-wait cover and the frozen offer never stay up when no result will come.
TEST_F(RewardedVideo, AServiceThatRefusesToShowLeavesNoCoverAndLetsTheTimerRun) {
    Start();
    engine::AdMediationService::SetRefusesToShow(true);
    RequestContinueVideo();
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(offer->adOnTop);
    // The timer counts down, so a smaller value half a second later shows that the offer is no
    // longer frozen.
    const float before = offer->timerCurrentTime;
    engine::Engine::Get().RunSeconds(0.5f, kFrame);
    EXPECT_LT(offer->timerCurrentTime, before);
    // Together with the 0.5 s above this makes 8 s, long enough for the offer to run out and the
    // run to end.
    engine::Engine::Get().RunSeconds(7.5f, kFrame);
    EXPECT_TRUE(run->dead);
    EXPECT_TRUE(AdViewedLocations().empty());
}

TEST_F(RewardedVideo, ADoublerVideoThatCannotBeShownRemovesTheDoublerAndItsCover) {
    Start();
    run->numCashCollected = 30;
    run->Death(true);
    engine::Engine::Get().RunSeconds(1.0f, kFrame);
    ASSERT_TRUE(DeathMenuOpen());
    // Refusal is switched on only once the death menu is open, just before the doubler asks for
    // its video.
    engine::AdMediationService::SetRefusesToShow(true);
    menus->CashDoublerButton();
    EXPECT_FALSE(OverlayShown());
    // The flag becomes true although no video was shown, so it cannot be read as proof that one
    // was watched.
    EXPECT_TRUE(deathScreen->cashDoubled);
}

TEST_F(RewardedVideo, TheFirstRequestOpensTheConsentPopupAndLeavingItShowsTheVideo) {
    Start();
    // A stored 0 sends the next request to the consent popup instead of straight to a video.
    PlayerProfile::SetHasSeenFirstAd(0);
    GameController::instance->consentPopupTemplate = {kConsentTemplate};
    RequestContinueVideo();
    Frames(1);
    AppoDealContainer* popup = ConsentPopup();
    ASSERT_NE(popup, nullptr);
    // The cover is already up while the popup is open, but no video has been shown yet.
    EXPECT_TRUE(engine::AdMediationService::ShownPlacements().empty());
    EXPECT_TRUE(OverlayShown());
    EXPECT_TRUE(popup->initialDetails->activeSelf());
    EXPECT_FALSE(popup->agreedDetails->activeSelf());
    popup->AgreedButtonCallBack();
    // Agreeing stores 1 at once, before the popup is left; refusing stores 0.
    EXPECT_EQ(PlayerProfile::GetResultGdprSdk(), 1);
    EXPECT_TRUE(popup->agreedDetails->activeSelf());
    engine::Engine::Get().RunSeconds(3.0f, kFrame);
    EXPECT_TRUE(run->almostDead);  // the offer waits while the popup is up
    popup->BackButtonCallBack();
    EXPECT_EQ(PlayerProfile::GetHasSeenFirstAd(), 1);
    EXPECT_EQ(engine::AdMediationService::ShownPlacements(), (std::vector<std::string>{""}));
    engine::AdMediationService::WaitForPendingReport();
    engine::Engine::Get().RunSeconds(1.1f, kFrame);
    EXPECT_EQ(ConsentPopup(), nullptr);
    EXPECT_FALSE(run->almostDead);
    EXPECT_EQ(run->numContinueDone, 1);
    // The event carries the location of the continue request made before the popup opened, so that
    // location outlasts the popup.
    EXPECT_EQ(AdViewedLocations(), (std::vector<std::string>{"PTC"}));
}

TEST_F(RewardedVideo, LeavingTheConsentPopupWithNoVideoClearsTheCover) {
    Start();
    PlayerProfile::SetHasSeenFirstAd(0);
    GameController::instance->consentPopupTemplate = {kConsentTemplate};
    RequestContinueVideo();
    Frames(1);
    ASSERT_NE(ConsentPopup(), nullptr);
    // Availability is withdrawn only after the popup is open. The request itself therefore goes
    // through, and leaving the popup is the step that finds no video.
    engine::AdMediationService::SetVideoAvailable(false);
    ConsentPopup()->NotAgreedButtonCallBack();
    EXPECT_EQ(PlayerProfile::GetResultGdprSdk(), 0);
    ConsentPopup()->BackButtonCallBack();
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(offer->adOnTop);
    EXPECT_TRUE(engine::AdMediationService::ShownPlacements().empty());
}

TEST_F(RewardedVideo, WithoutAConsentPopupTemplateTheFirstRequestClearsItsCoverAtOnce) {
    Start();
    PlayerProfile::SetHasSeenFirstAd(0);
    RequestContinueVideo();
    // No frame runs between the request and this check, so the cover has to be cleared within the
    // request call itself.
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(offer->adOnTop);
}

TEST_F(RewardedVideo, ConsentPopupOpenedBeforeAnyRequestRewardsNothing) {
    Start();
    PlayerProfile::SetHasSeenFirstAd(0);
    GameController::instance->consentPopupTemplate = {kConsentTemplate};
    // Opens the popup directly, without a continue or doubler request before it, so there is no
    // location to reward.
    GameController::instance->ShowAppodeal();
    Frames(1);
    ASSERT_NE(ConsentPopup(), nullptr);
    ConsentPopup()->LearnMoreCallBack();
    EXPECT_EQ(engine::WebPages::Opened(), (std::vector<std::string>{"https://ads.example.invalid/privacy-policy"}));
    ConsentPopup()->BackButtonCallBack();
    engine::AdMediationService::WaitForPendingReport();
    engine::Engine::Get().RunSeconds(1.1f, kFrame);
    // The video still runs and is logged, but under the location "None", and the run gains no
    // continue.
    EXPECT_EQ(AdViewedLocations(), (std::vector<std::string>{"None"}));
    EXPECT_EQ(run->numContinueDone, 0);
}

TEST_F(RewardedVideo, TheBackKeyDeclinesOnTheFirstPanelAndLeavesFromTheNext) {
    Start();
    PlayerProfile::SetHasSeenFirstAd(0);
    // Starting from a stored 1 makes the later 0 proof that the back key recorded a refusal.
    PlayerProfile::SetResultGdprSdk(1);
    GameController::instance->consentPopupTemplate = {kConsentTemplate};
    GameController::instance->ShowAppodeal();
    Frames(1);
    // The first BeginFrame makes the fed key current for the frame that follows, and the second
    // ends the press so that a later frame does not see it again.
    const auto pressBack = [] {
        engine::Input::FeedBackKey();
        engine::Input::BeginFrame();
        Frames(1);
        engine::Input::BeginFrame();
    };
    pressBack();
    ASSERT_NE(ConsentPopup(), nullptr);
    EXPECT_EQ(PlayerProfile::GetResultGdprSdk(), 0);
    EXPECT_TRUE(ConsentPopup()->notAgreedDetails->activeSelf());
    EXPECT_FALSE(ConsentPopup()->initialDetails->activeSelf());
    pressBack();
    // The popup is looked for after one more frame, once its removal has had time to take effect.
    Frames(1);
    EXPECT_EQ(ConsentPopup(), nullptr);
    EXPECT_EQ(PlayerProfile::GetHasSeenFirstAd(), 1);
    engine::Input::Reset();
}

TEST_F(RewardedVideo, MusicIsOffDuringTheVideoOnlyWhenThePlayerHasItOn) {
    Start();
    engine::SceneObject* audioObject = engine::SceneObject::Create("Audio");
    auto* music = audioObject->AddComponent<engine::AudioSource>();
    auto* audio = audioObject->AddComponent<AudioManager>();
    audio->musicSource = music;
    Frames(1);  // the sound manager's own set-up
    engine::AdMediationService::SetHoldsVideosOpen(true);
    // Setting 1 expects the music back after the video; setting 0 expects it to stay off, which a
    // plain switch-on at the end would break.
    for (int musicSetting : {1, 0}) {
        PlayerProfile::SetMusicEnabled(musicSetting);
        // The source is set by hand to match the stored setting, so each pass starts from a
        // consistent state.
        music->SetEnabled(musicSetting == 1);
        Ads()->ShowRewardedVideo(AdLocation::CashDoubler);
        EXPECT_FALSE(music->enabled()) << musicSetting;
        ASSERT_TRUE(engine::AdMediationService::CloseShownVideo(true));
        engine::AdMediationService::WaitForPendingReport();
        // The music stays off through the delay as well: it is still off at 0.5 s, and its setting
        // applies again by 0.5 + 0.6 = 1.1 s.
        engine::Engine::Get().RunSeconds(0.5f, kFrame);
        EXPECT_FALSE(music->enabled()) << musicSetting;
        engine::Engine::Get().RunSeconds(0.6f, kFrame);
        EXPECT_EQ(music->enabled(), musicSetting == 1);
    }
    // One event for each pass of the loop, whatever the music setting was.
    EXPECT_EQ(AdViewedLocations(), (std::vector<std::string>{"CashDoubler", "CashDoubler"}));
}

}  // namespace
