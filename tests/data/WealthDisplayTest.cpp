// The main menu's wealth display on objects built in code: the figure, the
// tier shown and the bar at the tier bounds, the filming figure, and no
// wallet at all.
#include "data/WealthStateManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/Text.h"
#include "run/RunFixture.h"

namespace {

// Builds the display by hand on an inactive object. A test prepares the wallet and flags first and
// then calls Create().
class WealthDisplay : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        engine::SceneObject* holder = engine::SceneObject::Create("Wealth");
        holder->SetActive(false);  // configured before it is created
        display = holder->AddComponent<WealthStateManager>();
        for (int i = 0; i < 10; ++i)
            display->wealthStates.emplace_back(engine::SceneObject::Create("Tier" + std::to_string(i)));
        display->wealthAmount =
            engine::SceneObject::CreateWith("Amount", engine::MakeRectTransform())->AddComponent<engine::Text>();
        // This text and the half-filled bar below are marker values: the test without a wallet
        // checks that both are left untouched.
        display->wealthAmount->text = "scene text";
        display->wealthProgress =
            engine::SceneObject::CreateWith("Bar", engine::MakeRectTransform())->AddComponent<engine::Image>();
        display->wealthProgress->type = engine::Image::Type::Filled;
        display->wealthProgress->SetFillAmount(0.5f);
    }
    // Activating the holder is what brings the component to life, so anything it reads at that
    // moment must be set beforehand.
    void Create() { display->sceneObject().SetActive(true); }
    // Sets the balance to exactly this amount: the whole current balance is deducted first, then
    // the cash is added. For 0 the add is skipped and the wallet stays empty. Needs the data
    // layer, since it uses the wallet at once.
    static void Credit(int cash) {
        const auto& wallet = InventoryManager::Currencies();
        wallet->Deduct(Cost(wallet->GetBalance(CurrencyType::Standard), CurrencyType::Standard));
        if (cash > 0) wallet->Add(Cost(cash, CurrencyType::Standard));
    }
    int ShownTier() const {
        int shown = -1, count = 0;
        for (int i = 0; i < 10; ++i)
            if (display->wealthStates[static_cast<std::size_t>(i)]->activeSelf()) {
                shown = i;
                ++count;
            }
        return count == 1 ? shown : -1;  // -1: none, or several
    }

    WealthStateManager* display = nullptr;
};

struct TierCase {
    int balance;
    const char* text;
    int tier;
};

class WealthTiers : public WealthDisplay, public ::testing::WithParamInterface<TierCase> {};

TEST_P(WealthTiers, FigureTierAndBarFollowTheCash) {
    const TierCase& c = GetParam();
    // The order matters: Credit needs the wallet that the data layer provides, and the display
    // reads the balance when it is created.
    MakeDataLayer();
    Credit(c.balance);
    Create();
    EXPECT_EQ(display->wealthAmount->text, c.text);
    EXPECT_EQ(ShownTier(), c.tier);
    EXPECT_EQ(display->balance, c.balance);
    // The bar is the share of one billion, capped at full: 500,000 gives 0.0005, while
    // 2,000,000,000 would give 2 and is held at 1.
    EXPECT_FLOAT_EQ(display->wealthProgress->fillAmount(), std::min(1.0f, static_cast<float>(c.balance) / 1e9f));
}

// The pairs sit on either side of a bound. 499,999 is tier 0 and 500,000 already tier 1, but
// 1,000,000 is still tier 1 and 1,000,001 the first of tier 2; likewise 750,000,000 is tier 8 and
// one more is tier 9. A balance of 0 shows the dollar sign with no digit.
INSTANTIATE_TEST_SUITE_P(Bounds, WealthTiers,
                         ::testing::Values(TierCase{0, "$", 0}, TierCase{5, "$5", 0}, TierCase{499999, "$499,999", 0},
                                           TierCase{500000, "$500,000", 1}, TierCase{1000000, "$1,000,000", 1},
                                           TierCase{1000001, "$1,000,001", 2}, TierCase{1234567, "$1,234,567", 2},
                                           TierCase{750000000, "$750,000,000", 8},
                                           TierCase{750000001, "$750,000,001", 9},
                                           TierCase{1000000000, "$1,000,000,000", 9},
                                           TierCase{2000000000, "$2,000,000,000", 9}));

TEST_F(WealthDisplay, EachOpeningShowsTheBalanceOfThatMoment) {
    MakeDataLayer();
    Create();
    EXPECT_EQ(ShownTier(), 0);
    Credit(60000000);
    // Crediting alone does not refresh the display in this test; this call reads the wallet again.
    display->SetWealthState();
    EXPECT_EQ(display->wealthAmount->text, "$60,000,000");
    EXPECT_EQ(ShownTier(), 5);
}

TEST_F(WealthDisplay, AnIndexOutsideTheListHidesEveryTier) {
    MakeDataLayer();
    Create();
    // The ten tiers have indices 0 to 9, so 10 is just past the end and -1 just before the start.
    display->WealthStateSetter(10);
    EXPECT_EQ(ShownTier(), -1);
    // ShownTier() also gives -1 when several tiers are active, so each one is checked to be
    // hidden.
    for (const auto& tier : display->wealthStates) EXPECT_FALSE(tier->activeSelf());
    display->WealthStateSetter(-1);
    EXPECT_EQ(ShownTier(), -1);
}

TEST_F(WealthDisplay, TheFilmingFigureIsALargeRandomDraw) {
    MakeDataLayer();
    display->footageDebug = true;
    Create();
    for (int draw = 0; draw < 50; ++draw) {
        display->SetWealthState();
        // Integer division makes the lower bound 142,857,142; the upper bound is exclusive.
        EXPECT_GE(display->balance, 999999999 / 7);
        EXPECT_LT(display->balance, 999999999);
        // The draw is random, so text and tier are compared with the class's own functions for the
        // drawn balance instead of fixed values.
        EXPECT_EQ(display->wealthAmount->text, WealthStateManager::AmountText(display->balance));
        EXPECT_EQ(ShownTier(), WealthStateManager::TierOf(display->balance));
    }
}

TEST_F(WealthDisplay, WithoutAWalletTheSceneValuesStay) {
    // MakeDataLayer() is left out on purpose, so the display is created with no wallet to read.
    Create();
    EXPECT_EQ(display->wealthAmount->text, "scene text");
    EXPECT_FLOAT_EQ(display->wealthProgress->fillAmount(), 0.5f);
    EXPECT_TRUE(engine::DebugLog::CapturedContains("no wallet"));
}

}  // namespace
