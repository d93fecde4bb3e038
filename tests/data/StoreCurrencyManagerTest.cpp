/*
 * Checks the wallet: balances, the limits at zero and at the top of the int range, and what each
 * change sets off. The fixture subscribes to the balance event and records every notice, so a test
 * can compare balance, notice, analytics and save file for one operation. Further tests cover the
 * mission fed by spending, currencies that log nothing, an unknown currency, and accounts built
 * without the stores.
 */
#include <gtest/gtest.h>

#include <vector>

#include "StoreFixture.h"

namespace {

using json = nlohmann::ordered_json;

class StoreCurrencyManagerTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        StartUp();
        // Keeps the address as well as the values, which lets tests tell the caller's own Cost
        // from a new one. The addresses are for comparison only and must not be dereferenced,
        // since a notified Cost may be gone by then.
        token = CurrencyManager::balanceChangedEvent.Subscribe([this](const Cost& cost) {
            notices.push_back({cost.Amount(), cost.Currency()});
            noticeAddresses.push_back(&cost);
        });
        AnalyticsCapture::Clear();
    }
    void TearDown() override {
        // The event is static and outlives the test, while the handler captures this, so it must
        // be removed before the fixture object goes away.
        CurrencyManager::balanceChangedEvent.Unsubscribe(token);
        StoreFixture::TearDown();
    }

    struct Notice {
        int amount;
        CurrencyType currency;
        // Lets whole lists of notices be compared in one assertion.
        bool operator==(const Notice&) const = default;
    };
    std::vector<Notice> notices;
    std::vector<const Cost*> noticeAddresses;
    engine::Event<const Cost&>::Token token = 0;
};

TEST_F(StoreCurrencyManagerTest, FirstEverWalletIsSavedAtStartUp) {
    // The position is the numeric currency value: 5 at index 0 is Standard and 9 at index 6 is
    // CarParts.
    const std::vector<int> expected = {5, 0, 0, 0, 0, 0, 9};
    for (int type = 0; type < kCurrencyTypeCount; ++type) {
        EXPECT_EQ(Wallet().GetBalance(static_cast<CurrencyType>(type)), expected[type]) << "currency " << type;
        EXPECT_EQ(Saved()->currencyAccounts->GetBalance(static_cast<CurrencyType>(type)), expected[type]);
    }
}

struct AffordCase {
    int amount;
    bool affordable;
};

class StoreCanAffordTest : public StoreCurrencyManagerTest, public ::testing::WithParamInterface<AffordCase> {};

TEST_P(StoreCanAffordTest, ComparesWithTheBalance) {
    EXPECT_EQ(Wallet().CanAfford(Cost(GetParam().amount, CurrencyType::Standard)), GetParam().affordable);
}

// Covers the boundary at a balance of 5: an equal price is affordable, one more is not, and zero
// or negative amounts pass.
INSTANTIATE_TEST_SUITE_P(CashOf5, StoreCanAffordTest,
                         ::testing::Values(AffordCase{5, true}, AffordCase{6, false}, AffordCase{0, true},
                                           AffordCase{-3, true}, AffordCase{4, true}));

TEST_F(StoreCurrencyManagerTest, AddNotifiesWithTheGivenCostLogsCashAndSaves) {
    const Cost credit(120, CurrencyType::Standard);
    EXPECT_TRUE(Saves([&] { Wallet().Add(credit); }));
    EXPECT_EQ(Wallet().GetBalance(CurrencyType::Standard), 125);
    ASSERT_EQ(notices, (std::vector<Notice>{{120, CurrencyType::Standard}}));
    EXPECT_EQ(noticeAddresses[0], &credit) << "the very Cost passed in";
    auto lines = AnalyticsCapture::EngineLines("cash_added");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(AnalyticsCapture::Values(lines[0]), (json{{"amount", 120}, {"total_cash", 125}}));
    EXPECT_EQ(Saved()->currencyAccounts->GetBalance(CurrencyType::Standard), 125);
    EXPECT_EQ(GameStateManager::CurrentState()->currencyAccounts, InventoryManager::Currencies());
}

// With 4 left and 10 asked for, the balance stops at 0, yet the notice says -10 and the log 10:
// both carry the requested amount, not the 4 really taken.
TEST_F(StoreCurrencyManagerTest, DeductClampsAtZeroNotifiesTheRequestedAmountAndLogsIt) {
    Wallet().Deduct(Cost(1, CurrencyType::Standard));  // 5 -> 4
    // Drops the notice and log line of the first deduction, so that exactly one of each is
    // expected below.
    notices.clear();
    AnalyticsCapture::Clear();
    const Cost price(10, CurrencyType::Standard);
    EXPECT_TRUE(Saves([&] { Wallet().Deduct(price); }));
    EXPECT_EQ(Wallet().GetBalance(CurrencyType::Standard), 0);
    ASSERT_EQ(notices, (std::vector<Notice>{{-10, CurrencyType::Standard}}));
    EXPECT_NE(noticeAddresses[0], &price) << "a new Cost of minus the amount";
    auto lines = AnalyticsCapture::EngineLines("cash_deducted");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(AnalyticsCapture::Values(lines[0]), (json{{"amount", 10}, {"total_cash", 0}}));
    EXPECT_EQ(AnalyticsCapture::Values(AnalyticsCapture::Attribution().back()),
              (json{{"amount", "10"}, {"total_cash", "0"}}));
    EXPECT_EQ(Saved()->currencyAccounts->GetBalance(CurrencyType::Standard), 0);
}

TEST_F(StoreCurrencyManagerTest, DeductOfGoldFeedsTheSpendMissionAndLogsNoAnalytics) {
    Wallet().Add(Cost(50, CurrencyType::Premium));
    AnalyticsCapture::Clear();
    // These pointers refer to the live missions, so their counters show the progress made by the
    // deductions that follow.
    const MissionPtr spendGold = ProgressManager::MissionsManager()->GetMissionForID(1);
    const MissionPtr collect = ProgressManager::MissionsManager()->GetMissionForID(0);
    ASSERT_EQ(spendGold->status, MissionStatus::Active);
    Wallet().Deduct(Cost(7, CurrencyType::Premium));
    EXPECT_EQ(spendGold->progressCounter, 7) << "Spend / Currency id 1 counts the gold by its amount";
    // Mission 0 also concerns currency but counts collecting, so spending must not move it.
    EXPECT_EQ(collect->progressCounter, 0);
    EXPECT_TRUE(AnalyticsCapture::Names().empty());
    // Cash spending is another currency id: the gold mission ignores it.
    Wallet().Deduct(Cost(2, CurrencyType::Standard));
    EXPECT_EQ(spendGold->progressCounter, 7);
    EXPECT_EQ(Saved()->missionsManager->GetMissionForID(1)->progressCounter, 7)
        << "the deduction's save carries the progress";
}

TEST_F(StoreCurrencyManagerTest, AddOfCarPartsLogsNothingAndFeedsNoMission) {
    EXPECT_TRUE(Saves([&] { Wallet().Add(Cost(4, CurrencyType::CarParts)); }));
    EXPECT_EQ(Wallet().GetBalance(CurrencyType::CarParts), 13);
    EXPECT_TRUE(AnalyticsCapture::Names().empty());
    for (const auto& mission : ProgressManager::MissionsManager()->ActiveMissions())
        EXPECT_EQ(mission->progressCounter, 0);
}

// A negative credit follows the same clamp: 5 - 3 = 2, then 2 - 30 gives 0, while the notice still
// carries the full -30.
TEST_F(StoreCurrencyManagerTest, AddOfANegativeAmountSubtractsDownToZero) {
    Wallet().Add(Cost(-3, CurrencyType::Standard));
    EXPECT_EQ(Wallet().GetBalance(CurrencyType::Standard), 2);
    Wallet().Add(Cost(-30, CurrencyType::Standard));
    EXPECT_EQ(Wallet().GetBalance(CurrencyType::Standard), 0);
    EXPECT_EQ(notices.back(), (Notice{-30, CurrencyType::Standard}));
}

TEST_F(StoreCurrencyManagerTest, ARestartAfterSpendingShowsTheReducedBalance) {
    Wallet().Deduct(Cost(4, CurrencyType::Standard));
    Restart();
    EXPECT_EQ(Wallet().GetBalance(CurrencyType::Standard), 1);
    EXPECT_EQ(Wallet().GetBalance(CurrencyType::CarParts), 9);
}

TEST_F(StoreCurrencyManagerTest, AnUnknownCurrencyChangesNothing) {
    // The valid values here run from 0 to 6, so 9 has no account: it reads as 0, and changes
    // neither notify nor save.
    const auto unknown = static_cast<CurrencyType>(9);
    EXPECT_EQ(Wallet().GetBalance(unknown), 0);
    EXPECT_FALSE(Saves([&] { Wallet().Add(Cost(5, unknown)); }));
    EXPECT_FALSE(Saves([&] { Wallet().Deduct(Cost(5, unknown)); }));
    EXPECT_TRUE(notices.empty());
}

// Initialize stores the value as given, even -4, and the limits apply on Add: -4 + 10 = 6, 6 - 100
// stops at 0, and 2147483000 + 1000 would pass the int maximum, so it stays at 2147483647.
TEST(StoreCurrencyAccountTest, AddClampsAtZeroAndInitializeDoesNot) {
    CurrencyAccount account;
    account.Initialize(-4);
    EXPECT_EQ(account.Balance(), -4);
    EXPECT_EQ(account.Add(10), 6);
    EXPECT_EQ(account.Add(-100), 0);
    account.Initialize(2147483000);
    EXPECT_EQ(account.Add(1000), 2147483647) << "saturates rather than wrapping";
}

TEST(StoreCurrencyWalletTest, TakingOverASavedWalletSharesItsAccountsAndFillsMissingOnes) {
    CurrencyManager saved;
    saved.Initialize(std::vector<int>{1, 2, 3});
    // Cut to three accounts to stand for a save with fewer currencies; the live wallet must come
    // out with all seven, the added ones at 0.
    saved.currencyAccounts.resize(3);
    CurrencyManager live;
    live.Initialize(saved);
    ASSERT_EQ(live.currencyAccounts.size(), 7u);
    // Compares pointers: the accounts are shared, so a later change through one wallet shows in
    // the other.
    EXPECT_EQ(live.currencyAccounts[1], saved.currencyAccounts[1]) << "the same account objects";
    EXPECT_EQ(live.GetBalance(CurrencyType::ClothingTop), 3);
    EXPECT_EQ(live.GetBalance(CurrencyType::CarParts), 0);
}

}  // namespace
