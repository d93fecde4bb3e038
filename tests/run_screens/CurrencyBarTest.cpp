/*
 * Checks how the currency bar counts from an old balance to a new one while the game is paused.
 * The fixture starts a run with 1,000 cash and 20 gold and opens the pause screen. Tests then
 * change the wallet, let time pass and compare the shown text with the bar's own counting fields.
 * Expected values follow from a count that lasts 1.5 s of game time.
 */
#include "platform/render/Animator.h"
#include "platform/ui/NumberFormat.h"
#include "run_screens/HUDScript.h"
#include "ShippedRunFixture.h"

namespace {

constexpr const char* kCash = "Canvas/HUDGroup/CashGroup/Value";
constexpr const char* kGold = "Canvas/HUDGroup/CoinGroup/Value";

class CurrencyBar : public ShippedRun {
protected:
    // The balances are set before the bar is opened, and the last check makes sure that counting
    // starts from a settled 1,000.
    void SetUp() override {
        ShippedRun::SetUp();
        StartRun();
        SetBalance(CurrencyType::Standard, 1000);
        SetBalance(CurrencyType::Premium, 20);
        Script(R"(
            press Canvas/HeadstartScreen/PlayButton
            seconds 3
            press Canvas/HUD/PauseButton
            frames 1
        )");
        bar = At("Canvas/HUDGroup")->GetComponent<HUDScript>();
        ASSERT_NE(bar, nullptr);
        ASSERT_EQ(TextAt(kCash), "1,000");
    }
    static int Triggers(const std::string& icon, const char* name) {
        return At(icon)->GetComponent<engine::Animator>()->TriggerCount(name);
    }
    // Finds the clones directly under the canvas by name and leaves out destroyed ones, so a
    // fly-in that has arrived no longer counts.
    static std::vector<engine::SceneObject*> FlyIns(const std::string& name) {
        std::vector<engine::SceneObject*> found;
        for (engine::Transform* child : At("Canvas")->transform().Children())
            if (child->sceneObject().name() == name + "(Clone)" && !child->sceneObject().IsDestroyed())
                found.push_back(&child->sceneObject());
        return found;
    }
    HUDScript* bar = nullptr;
};

TEST_F(CurrencyBar, CashGainCountsUpOverOneAndAHalfSecondsWithAFlyIn) {
    const std::string icon = "Canvas/HUDGroup/CashGroup/CashButton/CashImage";
    // Taken before the gain because the trigger may have fired already; the test later looks for
    // an increase, not a fixed count.
    const int hides = Triggers(icon, "HideFlickering");
    Wallet()->Add(Cost(300, CurrencyType::Standard));
    EXPECT_EQ(Triggers(icon, "ShowFlicking"), 1);
    ASSERT_EQ(FlyIns("CashFlyIn").size(), 1u);
    engine::SceneObject* flyIn = FlyIns("CashFlyIn")[0];
    auto revealed = [&] {
        int n = 0;
        for (engine::Transform* piece : flyIn->transform().Children()) n += piece->sceneObject().activeSelf() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(revealed(), 1);
    GameSeconds(0.75);
    EXPECT_EQ(revealed(), 5) << "one piece every 0.04 s";
    long long shown = 0;
    ASSERT_TRUE(engine::ParseThousands(TextAt(kCash), &shown));
    // Half of the 1.5 s has passed, so half of the 300 is added: 1,150. The count gains 200 a
    // second, so the tolerance of 10 allows 0.05 s of frame rounding.
    EXPECT_NEAR(static_cast<double>(shown), 1150.0, 10.0);
    EXPECT_TRUE(bar->canLerpCash);
    GameSeconds(0.76);
    EXPECT_EQ(TextAt(kCash), "1,300");
    EXPECT_FALSE(bar->canLerpCash);
    EXPECT_GT(Triggers(icon, "HideFlickering"), hides);
    GameSeconds(1.0);
    EXPECT_TRUE(FlyIns("CashFlyIn").empty()) << "arrived at the cash icon within 2.5 s";
}

TEST_F(CurrencyBar, CountRunsOnScaledTime) {
    engine::Time::SetTimeScale(0.5f);
    Wallet()->Add(Cost(300, CurrencyType::Standard));
    engine::Engine::Get().RunSeconds(1.5f, kFrame);
    EXPECT_TRUE(bar->canLerpCash) << "1.5 s of real time is 0.75 s of game time";
    // Together 3.05 s of real time, which at half speed is 1.525 s of game time, just past the end
    // of the count.
    engine::Engine::Get().RunSeconds(1.55f, kFrame);
    EXPECT_EQ(TextAt(kCash), "1,300");
}

TEST_F(CurrencyBar, PremiumDeductionStopsOnceTheTargetIsShownWithoutAFlyIn) {
    Wallet()->Deduct(Cost(5, CurrencyType::Premium));
    EXPECT_TRUE(FlyIns("GoldFlyIn").empty());
    // 1.1 s of 1.5 is a progress of 0.73, below the 0.8 limit. The next 0.15 s brings it to 0.83.
    GameSeconds(1.1);
    EXPECT_TRUE(bar->canLerpCoins);
    GameSeconds(0.15);
    EXPECT_FALSE(bar->canLerpCoins) << "a decrease of 5 ends once progress passes 0.8";
    EXPECT_EQ(TextAt(kGold), "15");
}

TEST_F(CurrencyBar, SecondGainContinuesFromTheShownNumberThenSettlesOnTheBalance) {
    Wallet()->Add(Cost(300, CurrencyType::Standard));
    GameSeconds(0.5);
    const float progress = bar->cashlerp;
    long long shown = 0;
    ASSERT_TRUE(engine::ParseThousands(TextAt(kCash), &shown));
    Wallet()->Add(Cost(100, CurrencyType::Standard));
    // The second gain counts from the number on screen, about 1,100, to 100 above it, and keeps
    // its progress of about a third. That target falls short of the true balance, so the final
    // 1,400 must come from settling on the wallet.
    EXPECT_EQ(bar->cashStartAmount, shown);
    EXPECT_EQ(bar->cashfinalAmount, shown + 100);
    EXPECT_FLOAT_EQ(bar->cashlerp, progress);
    GameSeconds(1.2);
    Frames(1);
    EXPECT_FALSE(bar->canLerpCash);
    EXPECT_EQ(TextAt(kCash), "1,400");
}

TEST_F(CurrencyBar, OtherCurrenciesAreIgnoredAndHidingTheBarSettlesIt) {
    Wallet()->Add(Cost(15, CurrencyType::ClothingTop));
    EXPECT_FALSE(bar->canLerpCash || bar->canLerpCoins || bar->canLerpGear);
    Wallet()->Add(Cost(300, CurrencyType::Standard));
    GameSeconds(0.3);
    // Resuming hides the bar a fifth of the way through the count. It must show the full balance
    // at once.
    Script("press Canvas/PauseScreen/ResumeButton");
    EXPECT_FALSE(bar->canLerpCash);
    EXPECT_EQ(TextAt(kCash), "1,300");
}

}  // namespace
