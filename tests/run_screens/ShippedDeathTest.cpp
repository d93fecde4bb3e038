/*
 * Takes a run through death in the shipped scenes: the continue offer, paying for it with premium
 * currency or an advert, the consent popup before the first advert, the death screen and the
 * mystery boxes. Play brings each test past the countdown to a mounted vehicle. Fall then raises
 * the fatal event and waits for the offer, while the test of a real fall misses a jump instead.
 * Where an advert is involved, its report is waited for before game time goes on.
 */
#include <filesystem>

#include "ShippedRunFixture.h"
#include "data/PlayerProfile.h"
#include "data/Localization.h"
#include "platform/PreferenceStore.h"
#include "platform/SceneObject.h"
#include "run/Character.h"
#include "run/VehicleManager.h"

namespace {

class ShippedDeath : public ShippedRun {
protected:
    // The profile is written before StartRun, so the values are in place when the scenes load.
    void Play() {
        // Advertising started without consent; the consent popup not seen yet.
        PlayerProfile::SetResultGdprSdk(0);
        PlayerProfile::SetHasSeenFirstAd(0);
        StartRun();
        Script("press Canvas/HeadstartScreen/PlayButton");
        engine::Engine::Get().RunSeconds(3.0f, kFrame);  // the resume countdown
        // By now the character must be riding; the falls and revives below start from that state.
        GameSeconds(2.0);
        ASSERT_NE(GameplayManager::vehicleManager->GetMountedVehicle(), nullptr);
    }
    // The fatal event the character's landing on the road raises, and the offer 1.5 s later.
    void Fall() {
        run->ContinueBeforeDeath();
        GameSeconds(1.6);
        ASSERT_TRUE(ActiveAt("Canvas/ContinuePopup"));
    }
    // Ends in a slash, so that the name of a child can be added directly.
    static constexpr const char* kConsent = "Canvas/AppoDealPopupRoot(Clone)/AppoDealPopup/";
};

TEST_F(ShippedDeath, PremiumContinueRevivesOnAFreshVehicleThenADeclineEndsTheRunAndCreditsTheCash) {
    // Without a video the offer must leave out its advert button, and premium currency is the only
    // way to continue.
    engine::AdMediationService::SetVideoAvailable(false);
    Play();
    SetBalance(CurrencyType::Premium, 5);
    const int cashBefore = Balance(CurrencyType::Standard);
    // Cash picked up belongs to the run at first; the balance must not move until the run has
    // ended.
    run->numCashCollected = 64;

    Fall();
    // The first continue costs 1, which takes the balance from 5 to 4, and the second offer asks
    // for 2.
    EXPECT_EQ(TextAt("Canvas/ContinuePopup/ContinueGroup/ContinueWithPremiumButton/Value"), "1");
    EXPECT_FALSE(ActiveAt("Canvas/ContinuePopup/ContinueGroup/ContinueWithAds"));
    Script("press Canvas/ContinuePopup/ContinueGroup/ContinueWithPremiumButton");
    EXPECT_FALSE(ActiveAt("Canvas/ContinuePopup"));
    EXPECT_FALSE(run->almostDead);
    EXPECT_EQ(Balance(CurrencyType::Premium), 4);
    Frames(2);
    engine::Transform* ridden = GameplayManager::vehicleManager->GetMountedVehicle();
    ASSERT_NE(ridden, nullptr);
    EXPECT_NEAR(ridden->position().z, run->GetPlayerPositionZ(), 20.0f);
    // The revive has to leave the road free for 45 units ahead of the player and behind him.
    // Without an obstacle group there is nothing to measure.
    if (engine::SceneObject* obstacles = engine::SceneObject::Find("ObstaclesGroup")) {
        for (engine::Transform* piece : obstacles->transform().Children()) {
            EXPECT_GE(std::abs(piece->position().z - run->GetPlayerPositionZ()), 45.0f) << piece->sceneObject().name();
        }
    }

    engine::Engine::Get().RunSeconds(3.0f, kFrame);  // the countdown after the revive
    Fall();
    EXPECT_EQ(TextAt("Canvas/ContinuePopup/ContinueGroup/ContinueWithPremiumButton/Value"), "2");
    Script("press Canvas/ContinuePopup/ContinueGroup/SkipButton");
    GameSeconds(0.55);
    EXPECT_TRUE(ActiveAt("Canvas/DeathScreen"));
    // The death screen is already up, but the cash is credited a moment later.
    EXPECT_EQ(Balance(CurrencyType::Standard), cashBefore);
    // Removing the save file first means that the file found below must have been written along
    // with the credit.
    std::filesystem::remove(GameStateManager::SaveFilePath());
    engine::Engine::Get().RunSeconds(0.2f, kFrame);
    EXPECT_EQ(Balance(CurrencyType::Standard), cashBefore + 64);
    EXPECT_TRUE(std::filesystem::exists(GameStateManager::SaveFilePath()));
    engine::Engine::Get().RunSeconds(1.5f, kFrame);
    EXPECT_EQ(TextAt("Canvas/DeathScreen/ScoreGroup/CashGroup/Value"), "64");

    // Restart: a new run behind its pre-run screen; the ended run is not credited again.
    GameplayManager* ended = run;
    Script("press Canvas/DeathScreen/PlayButton");
    engine::Engine::Get().RunSeconds(0.3f, kFrame);
    ASSERT_NE(GameplayManager::instance, nullptr);
    // The old pointer serves only for this comparison; the run it pointed to is not read after the
    // restart.
    EXPECT_NE(GameplayManager::instance, ended);
    EXPECT_FALSE(GameplayManager::instance->dead);
    EXPECT_TRUE(ActiveAt("Canvas/HeadstartScreen"));
    // Still one credit of 64: the restart must not add it a second time.
    EXPECT_EQ(Balance(CurrencyType::Standard), cashBefore + 64);
}

// A continue after a real fall: the character slid on along the road and the
// trailing police car drove up behind him; the fresh vehicle under him must
// not be rammed by that car as it drops back behind it.
struct FallCase {
    const char* name;
    bool advert;
    // GoogleTest finds this overload and prints a case by its name instead of dumping its bytes.
    friend void PrintTo(const FallCase& c, std::ostream* os) { *os << c.name; }
};
class ShippedFallAndContinue : public ShippedDeath, public ::testing::WithParamInterface<FallCase> {};

TEST_P(ShippedFallAndContinue, KeepsThePlayerRidingTheFreshVehicle) {
    engine::AdMediationService::SetVideoAvailable(GetParam().advert);
    Play();
    // Play resets this mark to 0, so it is set afterwards. With the first advert counted as seen,
    // the advert case goes straight to the video without the consent popup.
    PlayerProfile::SetHasSeenFirstAd(1);
    SetBalance(CurrencyType::Premium, 5);
    Script("hold 270 700\nframes 5\nrelease");
    // The length of a real fall is not fixed, so the offer is polled for up to 900 frames, or 15
    // s, instead of being awaited for a set time.
    for (int frame = 0; frame < 900 && !ActiveAt("Canvas/ContinuePopup"); ++frame) Frames(1);
    ASSERT_TRUE(ActiveAt("Canvas/ContinuePopup"));
    ASSERT_EQ(run->GetDeathReason(), "missed-jump");
    if (GetParam().advert) {
        Script("press Canvas/ContinuePopup/ContinueGroup/ContinueWithAds");
        // The report has to be in before the frames that act on it are run.
        engine::AdMediationService::WaitForPendingReport();
        GameSeconds(1.1);
    } else {
        Script("press Canvas/ContinuePopup/ContinueGroup/ContinueWithPremiumButton");
    }
    ASSERT_EQ(run->numContinueDone, 1);
    engine::Engine::Get().RunSeconds(2.5f, kFrame);  // the countdown, the time scale back near 1
    EXPECT_FALSE(run->almostDead);
    // The reason is still that of the first fall; with the mounted state checked below, it shows
    // that no second death followed the revive.
    EXPECT_EQ(run->GetDeathReason(), "missed-jump");
    EXPECT_NE(GameplayManager::vehicleManager->GetMountedVehicle(), nullptr);
    EXPECT_EQ(GameplayManager::character->playerState, PlayerState::Mounted);
}

// The last argument ends the test names in Premium and Advert instead of an index.
INSTANTIATE_TEST_SUITE_P(Continues, ShippedFallAndContinue,
                         ::testing::Values(FallCase{"Premium", false}, FallCase{"Advert", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShippedDeath, TheFirstAdvertContinueGoesThroughTheShippedConsentPopup) {
    Play();
    Fall();
    ASSERT_TRUE(ActiveAt("Canvas/ContinuePopup/ContinueGroup/ContinueWithAds"));
    Script("press Canvas/ContinuePopup/ContinueGroup/ContinueWithAds");
    Frames(1);
    ASSERT_TRUE(ActiveAt(std::string(kConsent) + "DealDetails"));
    EXPECT_EQ(TextAt(std::string(kConsent) + "Heading"), Localization::GetText("Appodeal_Caption"));
    EXPECT_TRUE(ActiveAt("Canvas/AdFinishWaitingBlackOverlay"));
    Script(std::string("press \"") + kConsent + "DealDetails/AgreedButton\"");
    // The answer is stored at the press, before the page that confirms it is left.
    EXPECT_EQ(PlayerProfile::GetResultGdprSdk(), 1);
    ASSERT_TRUE(ActiveAt(std::string(kConsent) + "AgreedDetails"));
    Script(std::string("press \"") + kConsent + "AgreedDetails/BackButton\"");
    engine::AdMediationService::WaitForPendingReport();
    GameSeconds(1.1);
    // The popup is gone from the scene altogether, not just hidden.
    EXPECT_EQ(At("Canvas/AppoDealPopupRoot(Clone)"), nullptr);
    EXPECT_FALSE(run->almostDead);
    EXPECT_EQ(run->numContinueDone, 1);
    EXPECT_FALSE(ActiveAt("Canvas/AdFinishWaitingBlackOverlay"));
    EXPECT_FALSE(ActiveAt("Canvas/ContinuePopup"));
}

// The back key on the consent popup answers the popup alone: the first press
// declines, the second leaves it and the first video follows; the continue
// offer under it is not declined on the way.
TEST_F(ShippedDeath, TheBackKeyOnTheConsentPopupLeavesTheContinueOfferUnderItStanding) {
    Play();
    Fall();
    Script("press Canvas/ContinuePopup/ContinueGroup/ContinueWithAds\nframes 1\nback");
    // Play had already stored 0, so it is the DisagreedDetails page that shows the press was taken
    // as a decline.
    EXPECT_EQ(PlayerProfile::GetResultGdprSdk(), 0);
    EXPECT_TRUE(ActiveAt(std::string(kConsent) + "DisagreedDetails"));
    EXPECT_TRUE(ActiveAt("Canvas/ContinuePopup"));
    EXPECT_FALSE(run->dead);
    Script("back");
    engine::AdMediationService::WaitForPendingReport();
    GameSeconds(1.1);
    EXPECT_EQ(At("Canvas/AppoDealPopupRoot(Clone)"), nullptr);
    EXPECT_FALSE(run->dead);
    // Declining consent does not cost the player the continue: the video still counts.
    EXPECT_EQ(run->numContinueDone, 1);
}

TEST_F(ShippedDeath, TheBoxesWonAreShownOneByOneBeforeTheDeathScreen) {
    Play();
    // Two entries stand for two box screens, which the loop below opens in turn.
    run->mysteryBoxesCollected = {2, 1};
    run->Death(false);
    // Brackets the first box screen: not there at 3.45 s after the death, there 0.1 s later.
    GameSeconds(3.45);
    EXPECT_EQ(At("MysteryBoxScreen(Clone)"), nullptr);
    GameSeconds(0.1);
    for (int box = 0; box < 2; ++box) {
        ASSERT_NE(At("MysteryBoxScreen(Clone)"), nullptr) << box;
        // The death screen above the cover is inactive, so ActiveAt would report false for the
        // cover too; activeSelf reads the cover's own switch.
        EXPECT_TRUE(At("Canvas/DeathScreen/BlackCover")->activeSelf()) << box;
        EXPECT_FALSE(ActiveAt("Canvas/DeathScreen")) << box;
        Script("hold 270 480\nrelease");  // a touch opens the box
        // Allows up to 600 frames, or 10 s, for the opening to reach its Continue button.
        for (int frame = 0; frame < 600 && !ActiveAt("MysteryBoxScreen(Clone)/Bg/Continue"); ++frame) Frames(1);
        Script("press MysteryBoxScreen(Clone)/Bg/Continue");
        Frames(2);
    }
    EXPECT_EQ(At("MysteryBoxScreen(Clone)"), nullptr);
    EXPECT_TRUE(ActiveAt("Canvas/DeathScreen"));
    EXPECT_FALSE(ActiveAt("Canvas/DeathScreen/BlackCover"));
    EXPECT_FALSE(run->mysteryBoxScreenShowing);
}

}  // namespace
