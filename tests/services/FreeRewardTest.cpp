// The main menu's free reward in the shipped menu scene: the three slots on
// a set local clock, the countdown, the confirmation popup, the video's
// result, the consent popup in its place, and the box it pays.
#include <chrono>
#include <string>

#include "data/LocalClock.h"
#include "menus/MysteryBoxScript.h"
#include "menus/SplashScreen.h"
#include "platform/services/WebPages.h"
#include "run_screens/ShippedRunFixture.h"
#include "services/AppoDealContainer.h"
#include "services/RewardedVideoManager.h"

namespace {

using namespace std::chrono_literals;
using engine::AdMediationService;

// 2025-03-02 12:00 on the local clock, two hours ahead of UTC.
const LocalDateTime kNow{638764704000000000LL + TimeSpan(12h).count()};
constexpr TimeSpan kOffset = 2h;

LocalDateTime Plus(LocalDateTime at, TimeSpan span) { return LocalDateTime{at.ticks + span.count()}; }

// Runs the free reward in the shipped scene on a clock that stands still until a test assigns
// `now`; frames and game seconds do not move it, so slot times can be compared to the tick. The
// usual order is StoreFirstSlot, then OpenMainMenu, which hands over the component in `reward`,
// then the ad service's switches, then the presses.
class FreeReward : public ShippedRun {
protected:
    static constexpr const char* kMainMenu = "Canvas/MainMenuScreen";
    static constexpr const char* kButton = "Canvas/MainMenuScreen/RewardedVideoButton";
    static constexpr const char* kPopup = "Canvas/MainMenuScreen/VideoConfirmationPopup";
    static constexpr const char* kCover = "Canvas/AdFinishWaitingBlackOverlay";
    static constexpr const char* kRatings = "Canvas/MainMenuScreen/RatingsPopup";

    void SetUp() override {
        ShippedRun::SetUp();
        engine::WebPages::ResetForTests();
        LocalClock::SetSource([this] { return now; });
        LocalClock::SetUtcOffsetSource([] { return kOffset; });
    }
    void TearDown() override {
        // The clock's source captures this fixture, so it has to be taken out before the fixture
        // is gone; a later reading would go through a dangling pointer.
        LocalClock::SetSource(nullptr);
        LocalClock::SetUtcOffsetSource(nullptr);
        engine::WebPages::ResetForTests();
        ShippedRun::TearDown();
    }

    // A later launch after the tutorial, on the main menu; the consent popup
    // was left before unless `consentSeen` is false.
    void OpenMainMenu(bool consentSeen = true) {
        // The stage and the consent flag are stored before the scene loads, so that the launch
        // starts with them. With the flag at 0 the first request for a video brings up the consent
        // popup instead.
        StoreStage(TutorialStage::PostTutorial);
        PlayerProfile::SetHasSeenFirstAd(consentSeen ? 1 : 0);
        ASSERT_TRUE(engine::Engine::Get().LoadSceneNow("StartUp"));
        SplashScreen::StandAside();
        GameController::instance->LoadMenu(MenuType::MainMenuScreen);
        Frames(3);
        ASSERT_TRUE(ActiveAt(kMainMenu));
        reward = At(kMainMenu)->GetComponent<RewardedVideoManager>();
        ASSERT_NE(reward, nullptr);
    }
    // The first slot stored as it was `ago` before now.
    void StoreFirstSlot(TimeSpan ago) const {
        // Counted back from `now`: at 12:00 a value of 10h stores 02:00, and a negative one puts
        // the slot ahead, so -5h stores 17:00. Call it before OpenMainMenu, because the slots are
        // built from the stored text when the menu loads.
        PlayerProfile::SetFirstRewardedVideoAd(RewardedVideoManager::ToStoredText(Plus(now, -ago)));
    }
    // Does not wait for a result, so a test can look at the cover, or at what came in the video's
    // place, before anything is paid.
    void AskForTheVideo() { Script(std::string("press ") + kButton + "\npress " + kPopup + "/PopupBg/YesButton"); }
    // The video's closed report has left the service and its result arrived a second later.
    static void WaitForTheResult() {
        // The order matters: the second before the result is counted from the moment the report
        // has left the service. The extra 0.05 keeps frame rounding from ending the wait just too
        // early.
        AdMediationService::WaitForPendingReport();
        GameSeconds(1.05);
    }
    void WatchAVideo() {
        AskForTheVideo();
        WaitForTheResult();
    }
    static bool BoxScreenUp() { return engine::Engine::Get().FindObjectOfType<MysteryBoxScript>() != nullptr; }
    static std::string Shown() { return TextAt("Canvas/MainMenuScreen/RewardedVideoButton/TimeRemainingText"); }
    static std::string Count() { return TextAt("Canvas/MainMenuScreen/RewardedVideoButton/AdsAvailable/Number"); }
    bool ButtonInteractable() const { return reward->rewardedAdsButton->interactable; }

    LocalDateTime now = kNow;
    RewardedVideoManager* reward = nullptr;
};

TEST_F(FreeReward, FirstLaunchSetsUpThreeSlotsAndOneRewardWaitsFromTheNextTick) {
    OpenMainMenu();
    EXPECT_EQ(reward->firstTimeReward, kNow);
    EXPECT_EQ(reward->secondTimeReward, Plus(kNow, 8h));
    EXPECT_EQ(reward->thirdTimeReward, Plus(kNow, 16h));
    EXPECT_EQ(PlayerProfile::GetFirstRewardedVideoAd(), RewardedVideoManager::ToStoredText(kNow));
    const int box = PlayerProfile::GetRewardedVideoMysteryBox();
    EXPECT_TRUE(box >= 1 && box <= 3) << box;
    EXPECT_EQ(Count(), "0") << "a slot counts once its time is strictly past";
    EXPECT_FALSE(ButtonInteractable());

    // One tick is 100 nanoseconds. A slot equal to the clock does not wait yet, one a single tick
    // behind it does, and a frame has to run before the menu counts again.
    now = Plus(kNow, TimeSpan(1));
    Frames(1);
    EXPECT_EQ(Count(), "1");
    EXPECT_EQ(Shown(), "FREE REWARD");
    EXPECT_TRUE(ButtonInteractable());
    EXPECT_TRUE(ActiveAt("Canvas/MainMenuScreen/RewardedVideoButton/AnimVideoImage"));
    EXPECT_FALSE(ActiveAt("Canvas/MainMenuScreen/RewardedVideoButton/VideoImage"));

    WatchAVideo();
    EXPECT_TRUE(BoxScreenUp());
    EXPECT_EQ(Count(), "0");
    // The old second slot, at kNow + 8h, is now the first. The clock stands one tick past kNow, so
    // a tick less than 8 hours is left, and the text cuts it down to whole minutes.
    EXPECT_EQ(Shown(), " 7h 59m") << "about 8 hours to the next";
    EXPECT_FALSE(ButtonInteractable());
    EXPECT_FALSE(ActiveAt("Canvas/MainMenuScreen/RewardedVideoButton/AnimVideoImage"));
    EXPECT_TRUE(ActiveAt("Canvas/MainMenuScreen/RewardedVideoButton/VideoImage"));
}

// The slots after a finished video, by the number waiting: the table of shifts.
struct ShiftCase {
    const char* name;
    TimeSpan firstAgo;  // the stored first slot, this long before now
    int waiting;
    TimeSpan first, second, third;  // from now, after the video
    int waitingAfter;
    const char* shownAfter;
};

class SlotShift : public FreeReward, public ::testing::WithParamInterface<ShiftCase> {};

TEST_P(SlotShift, AFinishedVideoUsesUpTheFirstWaitingSlot) {
    const ShiftCase& c = GetParam();
    StoreFirstSlot(c.firstAgo);
    OpenMainMenu();
    EXPECT_EQ(reward->rewardedVideosCount, c.waiting);
    // Read before the video, so that the box paid is compared with the one already on offer.
    const int boxType = PlayerProfile::GetRewardedVideoMysteryBox();
    WatchAVideo();
    EXPECT_EQ(reward->firstTimeReward, Plus(now, c.first));
    EXPECT_EQ(reward->secondTimeReward, Plus(now, c.second));
    EXPECT_EQ(reward->thirdTimeReward, Plus(now, c.third));
    EXPECT_EQ(PlayerProfile::GetFirstRewardedVideoAd(), RewardedVideoManager::ToStoredText(Plus(now, c.first)));
    EXPECT_EQ(reward->rewardedVideosCount, c.waitingAfter);
    EXPECT_EQ(Shown(), c.shownAfter);
    MysteryBoxScript* box = engine::Engine::Get().FindObjectOfType<MysteryBoxScript>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->currentMysteryBox, boxType) << "the box rolled in advance";
}

// Slots still waiting keep their times; the rest depends on how many waited. Three: -20h, -12h,
// -4h loses its first, and the new third is 8h from now, not 8h after -4h. Two: -10h, -2h, 6h
// becomes -2h, 8h, 16h, so the 6h slot gives way to times counted from now. One: -1h, 7h, 15h just
// moves up to 7h, 15h, 23h.
INSTANTIATE_TEST_SUITE_P(Waiting, SlotShift,
                         ::testing::Values(ShiftCase{"Three", 20h, 3, -12h, -4h, 8h, 2, "FREE REWARD"},
                                           ShiftCase{"Two", 10h, 2, -2h, 8h, 16h, 1, "FREE REWARD"},
                                           ShiftCase{"One", 1h, 1, 7h, 15h, 23h, 0, " 7h"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The slots start at -30h, -22h and -14h from kNow, so all three wait. The second video, a minute
// in, leaves -14h and sets the other two 8 and 16 hours after itself. The third video uses up
// -14h, which brings the second video's 8 hours to the front.
TEST_F(FreeReward, ThreeRewardsInARowLeaveTwoOneAndNoneAndTheNextComesEightHoursAfterTheSecond) {
    StoreFirstSlot(30h);
    OpenMainMenu();
    std::vector<int> left;
    for (int i = 0; i < 3; ++i) {
        WatchAVideo();
        Script("back\nback");  // the box opened and closed
        left.push_back(reward->rewardedVideosCount);
        now = Plus(now, 1min);
    }
    EXPECT_EQ(left, (std::vector<int>{2, 1, 0}));
    const LocalDateTime second = Plus(kNow, 1min);
    EXPECT_EQ(reward->firstTimeReward, Plus(second, 8h));
}

// Only the first slot is stored, so a restart can move the other two. The video leaves -2h, 8h and
// 16h from now, while the rebuilt slots are -2h, 6h and 14h.
TEST_F(FreeReward, ARestartAfterARewardRebuildsTheSlotsFromTheStoredFirst) {
    StoreFirstSlot(10h);
    OpenMainMenu();
    WatchAVideo();
    const LocalDateTime first = reward->firstTimeReward;
    GameController::instance->LoadMenu(MenuType::MainMenuScreen);
    Frames(3);
    // The menu has been loaded anew, so the component is looked up again instead of using the
    // pointer from the earlier load.
    reward = At(kMainMenu)->GetComponent<RewardedVideoManager>();
    EXPECT_EQ(reward->firstTimeReward, first);
    EXPECT_EQ(reward->secondTimeReward, Plus(first, 8h));
    EXPECT_EQ(reward->thirdTimeReward, Plus(first, 16h));
}

TEST_F(FreeReward, SettingTheClockForwardMakesSlotsAvailableEarly) {
    StoreFirstSlot(-5h);  // the first slot is five hours ahead
    OpenMainMenu();
    EXPECT_EQ(Count(), "0");
    EXPECT_EQ(Shown(), " 5h");
    // The slots stand 5h, 13h and 21h after kNow, so at 30h all three are past. The local clock
    // alone decides, however little was played.
    now = Plus(now, 30h);
    Frames(1);
    EXPECT_EQ(Count(), "3");
}

TEST_F(FreeReward, AnUnfinishedVideoGivesNothingAndUsesNoSlot) {
    StoreFirstSlot(1h);
    OpenMainMenu();
    AdMediationService::SetVideosWatchedToEnd(false);
    AskForTheVideo();
    EXPECT_TRUE(ActiveAt(kCover));
    EXPECT_FALSE(ActiveAt(kPopup));
    WaitForTheResult();
    EXPECT_FALSE(ActiveAt(kCover));
    EXPECT_FALSE(BoxScreenUp());
    EXPECT_EQ(reward->firstTimeReward, Plus(kNow, -1h));
    EXPECT_EQ(Count(), "1");
    EXPECT_FALSE(PlayerProfile::CheckIfUserRatedExists()) << "no rating check";
}

TEST_F(FreeReward, WithNoVideoTheNotAvailablePopupOpensUntilItsOk) {
    StoreFirstSlot(1h);
    OpenMainMenu();
    // The slot still waits, so the button can be pressed; that there is no video comes out only
    // after Yes. The empty placement list shows that none was started.
    AdMediationService::SetVideoAvailable(false);
    AskForTheVideo();
    EXPECT_TRUE(ActiveAt("Canvas/MainMenuScreen/NoAdAvailable"));
    EXPECT_FALSE(ActiveAt(kCover));
    EXPECT_TRUE(AdMediationService::ShownPlacements().empty());
    Script("press Canvas/MainMenuScreen/NoAdAvailable/Container/Button");
    EXPECT_FALSE(ActiveAt("Canvas/MainMenuScreen/NoAdAvailable"));
}

// Mend: a service that refuses at the moment of showing brings no result, and the cover does not stay up.
TEST_F(FreeReward, AVideoRefusedAtTheMomentOfShowingTakesTheCoverDownAtOnce) {
    StoreFirstSlot(1h);
    OpenMainMenu();
    // Unlike in the test before, a video counts as available here and the refusal comes only when
    // it is to be shown, so the check for availability does not catch it.
    AdMediationService::SetRefusesToShow(true);
    AskForTheVideo();
    EXPECT_FALSE(ActiveAt(kCover));
    EXPECT_EQ(Count(), "1");
}

TEST_F(FreeReward, TheConfirmationPopupNamesTheBoxOnOfferAndClosesOnNoOrTheBackKey) {
    StoreFirstSlot(1h);
    OpenMainMenu();
    for (int box : {1, 2, 3}) {
        // The type changes between openings without a reload, so the popup has to read it whenever
        // it opens. Type 1 shows Common, 2 Epic and 3 Rare, with the other two hidden.
        PlayerProfile::SetRewardedVideoMysteryBox(box);
        Script(std::string("press ") + kButton);
        EXPECT_TRUE(ActiveAt(kPopup));
        EXPECT_EQ(ActiveAt("Canvas/MainMenuScreen/VideoConfirmationPopup/PopupBg/Common"), box == 1);
        EXPECT_EQ(ActiveAt("Canvas/MainMenuScreen/VideoConfirmationPopup/PopupBg/Epic"), box == 2);
        EXPECT_EQ(ActiveAt("Canvas/MainMenuScreen/VideoConfirmationPopup/PopupBg/Rare"), box == 3);
        Script(box == 2 ? "back" : std::string("press ") + kPopup + "/PopupBg/NoButton");
        EXPECT_FALSE(ActiveAt(kPopup));
    }
    EXPECT_TRUE(AdMediationService::ShownPlacements().empty());
}

// Mend: the consent popup in the video's place takes the cover down; the video after it puts it up again.
TEST_F(FreeReward, TheConsentPopupInTheVideosPlaceLeavesNoCoverAndTheVideoAfterItPays) {
    StoreFirstSlot(1h);
    OpenMainMenu(false);
    AskForTheVideo();
    AppoDealContainer* consent = engine::Engine::Get().FindObjectOfType<AppoDealContainer>();
    ASSERT_NE(consent, nullptr);
    EXPECT_FALSE(ActiveAt(kCover));
    EXPECT_TRUE(AdMediationService::ShownPlacements().empty());
    // Set before the consent popup is left, because leaving it starts the video. Held open, the
    // video keeps the cover up long enough to be checked.
    AdMediationService::SetHoldsVideosOpen(true);
    consent->AgreedButtonCallBack();
    consent->BackButtonCallBack();
    EXPECT_TRUE(ActiveAt(kCover)) << "up while the video plays";
    ASSERT_TRUE(AdMediationService::CloseShownVideo(true));
    WaitForTheResult();
    EXPECT_FALSE(ActiveAt(kCover));
    EXPECT_TRUE(BoxScreenUp());
    EXPECT_EQ(Count(), "0");
}

TEST_F(FreeReward, TheConsentPopupLeftWithNoVideoToFollowLeavesNoCover) {
    StoreFirstSlot(1h);
    OpenMainMenu(false);
    AskForTheVideo();
    AppoDealContainer* consent = engine::Engine::Get().FindObjectOfType<AppoDealContainer>();
    ASSERT_NE(consent, nullptr);
    // Availability goes while the consent popup is up, so the request that follows finds no video.
    // No result is due, which is why plain frames are run instead of WaitForTheResult.
    AdMediationService::SetVideoAvailable(false);
    consent->BackButtonCallBack();
    Frames(2);
    EXPECT_FALSE(ActiveAt(kCover));
    EXPECT_FALSE(BoxScreenUp());
    EXPECT_EQ(Count(), "1");
}

// Mend: the box screen and the rating prompt of one reward do not take one back-key press together.
TEST_F(FreeReward, TheRatingPromptWaitsUntilTheBoxScreenIsGone) {
    StoreFirstSlot(1h);
    OpenMainMenu();
    WatchAVideo();
    ASSERT_TRUE(BoxScreenUp());
    EXPECT_EQ(PlayerProfile::GetHasUserRated(), 0) << "the first check ever shows the prompt";
    EXPECT_FALSE(ActiveAt(kRatings));
    Script("back");  // opens the box
    EXPECT_FALSE(ActiveAt(kRatings));
    // The extra frame lets the prompt appear once the box screen is gone. Three back keys have
    // three separate effects here: opening the box, closing it and declining to rate.
    Script("back\nframes 1");  // closes it
    EXPECT_FALSE(BoxScreenUp());
    EXPECT_TRUE(ActiveAt(kRatings));
    EXPECT_TRUE(ActiveAt("Canvas/MainMenuScreen/RatingsPopup/PopupBg"));
    EXPECT_FALSE(ActiveAt("Canvas/MainMenuScreen/RatingsPopup/ThankyouBg"));
    EXPECT_EQ(PlayerProfile::GetHasUserRated(), 0) << "the key that closed the box did not decline";
    Script("back");
    EXPECT_FALSE(ActiveAt(kRatings));
    // Declining stores 1 just as rating does in the next test, so the value tells that the prompt
    // was answered, not how.
    EXPECT_EQ(PlayerProfile::GetHasUserRated(), 1);
}

TEST_F(FreeReward, RatingOpensTheGamesPageAndThanksASecondLater) {
    StoreFirstSlot(1h);
    OpenMainMenu();
    WatchAVideo();
    Script("back\nback\nframes 1");
    ASSERT_TRUE(ActiveAt(kRatings));
    Script("press Canvas/MainMenuScreen/RatingsPopup/PopupBg/YesButton");
    EXPECT_EQ(engine::WebPages::Opened(), (std::vector<std::string>{"https://highway-hopper.example/"}));
    EXPECT_EQ(PlayerProfile::GetHasUserRated(), 1);
    EXPECT_FALSE(ActiveAt("Canvas/MainMenuScreen/RatingsPopup/PopupBg"));
    // The two waits bracket the delay: the thanks must still be hidden after 0.9 seconds and be up
    // after 1.1, whichever frame they come in.
    GameSeconds(0.9);
    EXPECT_FALSE(ActiveAt("Canvas/MainMenuScreen/RatingsPopup/ThankyouBg"));
    GameSeconds(0.2);
    EXPECT_TRUE(ActiveAt("Canvas/MainMenuScreen/RatingsPopup/ThankyouBg"));
    Script("press Canvas/MainMenuScreen/RatingsPopup/ThankyouBg/YesButton");
    EXPECT_FALSE(ActiveAt(kRatings));
}

// The stored form of a slot time and what an unreadable one does.
TEST(FreeRewardSlotText, IsTheUtcTicksWithTheLocalKindBitAsASignedDecimal) {
    // There is no fixture here, so the test sets the offset itself and clears it at the end to
    // keep it out of later tests.
    LocalClock::SetUtcOffsetSource([] { return kOffset; });
    const std::string text = RewardedVideoManager::ToStoredText(kNow);
    const std::int64_t utcTicks = kNow.ticks - TimeSpan(kOffset).count();
    // 12:00 less the 2h offset is 638765064000000000 ticks. Setting bit 63 takes 2^63 off the
    // signed value and gives -8584606972854775808, hence the minus sign checked below. The OR is
    // done unsigned because 2^63 does not fit a signed 64-bit number.
    EXPECT_EQ(text, std::to_string(static_cast<std::int64_t>(static_cast<std::uint64_t>(utcTicks) | (1ULL << 63))));
    EXPECT_EQ(text.front(), '-');
    EXPECT_EQ(RewardedVideoManager::FromStoredText(text), kNow);
    LocalClock::SetUtcOffsetSource(nullptr);
}

TEST(FreeRewardSlotText, EightHoursAreSoManyTicks) {
    EXPECT_EQ(RewardedVideoManager::kSlotStep.count(), 288'000'000'000LL);
}

class UnreadableSlot : public FreeReward, public ::testing::WithParamInterface<const char*> {};

// Mend: a stored first slot that is not a time is set up afresh, in the stored form.
TEST_P(UnreadableSlot, IsSetUpAfresh) {
    // The parser itself has to refuse the text. The same text is then stored before the menu
    // loads, which must replace it in the profile and not only in memory.
    EXPECT_FALSE(RewardedVideoManager::FromStoredText(GetParam()));
    PlayerProfile::SetFirstRewardedVideoAd(GetParam());
    OpenMainMenu();
    EXPECT_EQ(reward->firstTimeReward, kNow);
    EXPECT_EQ(PlayerProfile::GetFirstRewardedVideoAd(), RewardedVideoManager::ToStoredText(kNow));
    EXPECT_TRUE(engine::DebugLog::CapturedContains("is not a time; the free rewards start afresh"));
}

// The whole text has to be one number in range: a trailing letter, a leading space or a decimal
// point is refused, and twenty nines go beyond 64 bits.
INSTANTIATE_TEST_SUITE_P(Texts, UnreadableSlot,
                         ::testing::Values("", "abc", "12x", " -8585", "99999999999999999999", "3155378976000000000",
                                           "1.5"));

struct CountdownCase {
    TimeSpan remaining;
    const char* text;
};

class Countdown : public ::testing::TestWithParam<CountdownCase> {};

TEST_P(Countdown, ShowsDaysHoursMinutesAndSecondsByTheirRules) {
    EXPECT_EQ(RewardedVideoManager::CountdownText(GetParam().remaining), GetParam().text);
}

// At most two neighbouring units are shown and a zero one is left out: 26 and a half hours give
// "1d 2h", and a day and 10 seconds just "1d". Without days the text starts with a space.
// Fractions of a second are cut, so 59.999 seconds show 59, and a negative span shows as 0 s.
INSTANTIATE_TEST_SUITE_P(Spans, Countdown,
                         ::testing::Values(CountdownCase{7h + 5min + 3s, " 7h 5m"},
                                           CountdownCase{45min + 10s, " 45m 10 s"}, CountdownCase{9s, " 9 s"},
                                           CountdownCase{3h, " 3h"}, CountdownCase{24h + 2h + 30min, "1d 2h"},
                                           CountdownCase{TimeSpan(0), " 0 s"}, CountdownCase{-5min, " 0 s"},
                                           CountdownCase{59s + 999ms, " 59 s"}, CountdownCase{31 * 24h + 5h, "31d"},
                                           CountdownCase{24h + 10s, "1d"}));

}  // namespace
