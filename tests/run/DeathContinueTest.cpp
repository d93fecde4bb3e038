/*
 * Drives a run through fatal events, continue offers and run ends, and checks prices, timing and
 * state on the way. A typical test starts the run, sets video availability and premium balance,
 * causes a fatal event, steps the clock past the 1.5 s delay and then answers the offer through
 * the menu handlers. Results are read from the run object, the popups and the captured analytics
 * lines, which Start clears after set-up so that they hold just the test's own events.
 */
#include <vector>

#include "DeathFixture.h"

namespace {

class DeathContinue : public DeathFixture {
protected:
    // After a revive the countdown eases the time scale up; the tests go on at 1.
    void TakePremiumContinue() {
        menus->ContinuePopupContinuePremiumButton();
        Unpause();
    }
};

TEST_F(DeathContinue, FiveContinuesAtDoublingPricesThenTheRunEnds) {
    Start();
    engine::AdMediationService::SetVideoAvailable(false);
    // Enough for the five prices 1 + 2 + 4 + 8 + 16 = 31, so no purchase is refused and 69 is
    // left.
    Give(100, CurrencyType::Premium);
    for (int i = 0; i < 5; ++i) {
        FallAndWaitForOffer();
        ASSERT_TRUE(OfferOpen()) << i;
        EXPECT_TRUE(run->almostDead);
        TakePremiumContinue();
        EXPECT_FALSE(OfferOpen());
        EXPECT_FALSE(run->almostDead);
        EXPECT_TRUE(run->pauseEnabled);
    }
    std::vector<int> paid;
    std::vector<int> counts;
    for (const auto& line : AnalyticsCapture::EngineLines("gameplay_run_continued")) {
        const auto values = AnalyticsCapture::Values(line);
        EXPECT_EQ(values["continue_using"], "Premium");
        EXPECT_EQ(values["cost_currency"], "Premium");
        paid.push_back(values["cost_amount"].get<int>());
        counts.push_back(values["continue_count"].get<int>());
    }
    EXPECT_EQ(paid, (std::vector<int>{1, 2, 4, 8, 16}));
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Balance(CurrencyType::Premium), 100 - 31);

    // The sixth fatal event ends the run without an offer; the death menu follows 3.5 s later.
    run->ContinueBeforeDeath();
    EXPECT_TRUE(run->dead);
    // 3.4 s stops just short of the 3.5 s delay and the next 0.15 s passes it, which brackets the
    // opening of the menu.
    engine::Engine::Get().RunSeconds(3.4f, kFrame);
    EXPECT_FALSE(OfferOpen());
    EXPECT_FALSE(DeathMenuOpen());
    engine::Engine::Get().RunSeconds(0.15f, kFrame);
    EXPECT_TRUE(DeathMenuOpen());
}

TEST_F(DeathContinue, PremiumContinueRefusedWhenTooPoorFreezesTheTimer) {
    Start();
    engine::AdMediationService::SetVideoAvailable(false);
    FallAndWaitForOffer();
    engine::Engine::Get().RunSeconds(1.0f, kFrame);
    const float before = offer->timerCurrentTime;
    // No premium currency was given, so the price of 1 cannot be met: the press opens the refusal
    // popup, the countdown holds while that is up, and no continue is counted.
    menus->ContinuePopupContinuePremiumButton();
    EXPECT_TRUE(menus->notEnoughCurrencyPopup->activeSelf());
    engine::Engine::Get().RunSeconds(1.0f, kFrame);
    EXPECT_FLOAT_EQ(offer->timerCurrentTime, before);
    menus->CancelFromNotEnoughCurrencyPopup();
    engine::Engine::Get().RunSeconds(0.5f, kFrame);
    EXPECT_LT(offer->timerCurrentTime, before);
    EXPECT_EQ(run->numContinueDone, 0);
}

TEST_F(DeathContinue, TheOfferTimesOutAfterAboutSevenSecondsAndEndsTheRun) {
    Start();
    engine::AdMediationService::SetVideoAvailable(false);
    FallAndWaitForOffer();
    // The offer opens about 0.05 s before the wait in FallAndWaitForOffer ends, so the two checks
    // look at it roughly 7.05 s and 7.35 s after opening.
    engine::Engine::Get().RunSeconds(7.0f, kFrame);
    EXPECT_TRUE(OfferOpen());
    engine::Engine::Get().RunSeconds(0.3f, kFrame);
    EXPECT_FALSE(OfferOpen());
    EXPECT_TRUE(run->dead);
}

struct FirstOfferCase {
    const char* name;
    bool videoAtFirstFall;
    bool videoAtSecondFall;
    bool adButtonFirst;
};

class FirstOffer : public DeathContinue, public ::testing::WithParamInterface<FirstOfferCase> {};

// The first offer uses up continueFirstTime whether or not a video was ready. In NoVideoThenReady
// the ad button therefore stays hidden at the second fall, although a video is available by then.
TEST_P(FirstOffer, TheVideoIsOfferedOnlyFirstAndOnlyWhenReady) {
    const FirstOfferCase& c = GetParam();
    Start();
    Give(10, CurrencyType::Premium);
    engine::AdMediationService::SetVideoAvailable(c.videoAtFirstFall);
    FallAndWaitForOffer();
    ASSERT_TRUE(OfferOpen());
    EXPECT_EQ(AdButtonShown(), c.adButtonFirst);
    auto* premium = dynamic_cast<engine::RectTransform*>(
        &Child(menus->continuePopup.Get(), "ContinueGroup/ContinueWithPremiumButton")->transform());
    // While the ad button shows, this premium button is moved to x = 10000; without a video it
    // sits at 0.
    EXPECT_EQ(premium->anchoredPosition3D().x, c.adButtonFirst ? 10000.0f : 0.0f);
    EXPECT_FALSE(run->continueFirstTime);

    TakePremiumContinue();
    engine::AdMediationService::SetVideoAvailable(c.videoAtSecondFall);
    FallAndWaitForOffer();
    ASSERT_TRUE(OfferOpen());
    EXPECT_FALSE(AdButtonShown());
    EXPECT_EQ(premium->anchoredPosition3D().y, -7.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, FirstOffer,
                         ::testing::Values(FirstOfferCase{"VideoReady", true, true, true},
                                           FirstOfferCase{"NoVideoThenReady", false, true, false},
                                           FirstOfferCase{"NoVideoAtAll", false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeathContinue, ReviveClearsTheRoadNearThePlayer) {
    Start();
    engine::AdMediationService::SetVideoAvailable(false);
    Give(1, CurrencyType::Premium);
    MoveTo(1000);
    struct Piece {
        const char* group;
        const char* name;
        float z;
        bool survives;
    };
    // The player is at 1000. Obstacles less than 50 away go, so 1049 and 951 vanish while 1050
    // stays. Nitro(1) goes even at 3000, but lower-case nitro stays, so the case of the name
    // matters. The cop 30 away goes and the one 100 behind stays.
    const std::vector<Piece> pieces = {
        {"ObstaclesGroup", "Rock", 1049, false},     {"ObstaclesGroup", "Rock", 951, false},
        {"ObstaclesGroup", "Rock", 1050, true},      {"ObstaclesGroup", "Rock", 1200, true},
        {"ObstaclesGroup", "Nitro(1)", 3000, false}, {"ObstaclesGroup", "nitro", 3000, true},
        {"CopVehiclesGroup", "Cop", 1030, false},    {"CopVehiclesGroup", "Cop", 900, true},
    };
    // References rather than raw pointers: Get() gives null once the piece is destroyed, which the
    // final loop relies on.
    std::vector<engine::Ref<engine::SceneObject>> made;
    for (const Piece& p : pieces) {
        engine::SceneObject* group = engine::SceneObject::Find(p.group);
        if (!group) group = engine::SceneObject::Create(p.group);
        engine::SceneObject* piece = engine::SceneObject::Create(p.name, &group->transform());
        piece->transform().SetPosition({0, 0, p.z});
        made.emplace_back(piece);
    }
    FallAndWaitForOffer();
    TakePremiumContinue();
    Frames(1);
    for (std::size_t i = 0; i < pieces.size(); ++i)
        EXPECT_EQ(made[i].Get() != nullptr, pieces[i].survives)
            << pieces[i].group << " " << pieces[i].name << " " << pieces[i].z;
}

TEST_F(DeathContinue, ArrestDuringAChaseKeepsItsReasonAndTheReviveResumesTheChase) {
    Start();
    engine::AdMediationService::SetVideoAvailable(false);
    Give(1, CurrencyType::Premium);
    run->copChaseState = CopChaseState::NormalChase;
    run->SetDeathReason("cop-car-collision");
    // The arrest swaps the chase state for Busted and keeps the old one in savedCopChaseState. The
    // revive must then bring back NormalChase, health 1 and a police bar of 0.9.
    run->DeathByHealthZero();
    EXPECT_EQ(run->copChaseState, CopChaseState::Busted);
    EXPECT_EQ(run->savedCopChaseState, CopChaseState::NormalChase);
    EXPECT_EQ(run->GetPlayerHealth(), 0.0f);
    EXPECT_TRUE(run->almostDead);
    EXPECT_FALSE(run->pauseEnabled);
    // DeathByHealthZero is the fatal event here, so the test does its own waiting;
    // FallAndWaitForOffer would raise a second one.
    engine::Engine::Get().RunSeconds(1.55f, kFrame);
    ASSERT_TRUE(OfferOpen());
    TakePremiumContinue();
    EXPECT_EQ(run->copChaseState, CopChaseState::NormalChase);
    EXPECT_EQ(run->GetPlayerHealth(), 1.0f);
    EXPECT_EQ(run->policeBarValue, 0.9f);
    EXPECT_EQ(run->GetDeathReason(), "cop-car-collision");  // a revive does not reset it
}

TEST_F(DeathContinue, ArrestDuringTheCelebrationIsIgnored) {
    Start();
    run->copChaseState = CopChaseState::NormalChase;
    run->carCelebrations = true;
    // With the celebration flag set, the call changes neither chase state nor health, and no death
    // begins.
    run->DeathByHealthZero();
    EXPECT_EQ(run->copChaseState, CopChaseState::NormalChase);
    EXPECT_EQ(run->GetPlayerHealth(), 1.0f);
    EXPECT_FALSE(run->almostDead);
}

TEST_F(DeathContinue, DeathReasonIsTheLastWrittenAndReachesTheRunEnd) {
    Start();
    EXPECT_EQ(run->GetDeathReason(), "missed-jump");
    for (const char* reason : {"car-collision", "obstacle-collision"}) run->SetDeathReason(reason);
    run->ContinueBeforeDeath();
    engine::Engine::Get().RunSeconds(1.55f, kFrame);
    menus->ContinuePopupSkipButton();
    EXPECT_TRUE(run->dead);
    EXPECT_EQ(run->GetDeathReason(), "obstacle-collision");
    const auto ended = AnalyticsCapture::EngineLines("gameplay_run_ended");
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(AnalyticsCapture::Values(ended[0])["death_type"], "obstacle-collision");
}

TEST_F(DeathContinue, AFallInTheTutorialRunOpensNoOffer) {
    Start(TutorialStage::CollectCash);
    run->ContinueBeforeDeath();
    // Longer than the 1.5 s after which an offer opens outside the tutorial.
    engine::Engine::Get().RunSeconds(2.0f, kFrame);
    EXPECT_FALSE(run->almostDead);
    EXPECT_FALSE(run->dead);
    EXPECT_FALSE(OfferOpen());
}

}  // namespace
