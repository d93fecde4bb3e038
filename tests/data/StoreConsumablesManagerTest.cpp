/*
 * Checks that the headstart count follows each change, stops at zero, reaches the save file and is
 * read back after a restart. The parameterized cases set a starting count, apply one change and
 * compare the live and the saved number.
 */
#include <gtest/gtest.h>

#include <functional>

#include "StoreFixture.h"

namespace {

struct HeadstartCase {
    int start;
    std::function<void(ConsumablesManager&)> change;
    int expected;
};

class StoreConsumablesManagerTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        StartUp();
    }
    static ConsumablesManager& Stock() { return *InventoryManager::Consumables(); }
};

class StoreHeadstartChangeTest : public StoreConsumablesManagerTest,
                                 public ::testing::WithParamInterface<HeadstartCase> {};

TEST_P(StoreHeadstartChangeTest, ChangesStayAtOrAboveZeroAndAlwaysSave) {
    // A fresh install holds 0, so adding the start value sets the count. It is done outside
    // Saves(), which must see only the change under test.
    Stock().AddToHeadstarts(GetParam().start);
    EXPECT_TRUE(Saves([] { GetParam().change(Stock()); }));
    EXPECT_EQ(Stock().Headstarts(), GetParam().expected);
    EXPECT_EQ(Saved()->consumablesManager->Headstarts(), GetParam().expected);
    EXPECT_EQ(GameStateManager::CurrentState()->consumablesManager, InventoryManager::Consumables());
}

// The first case must save although the count stays 0, and 3 - 5 must give 0 rather than -2.
INSTANTIATE_TEST_SUITE_P(
    Changes, StoreHeadstartChangeTest,
    ::testing::Values(HeadstartCase{0, [](ConsumablesManager& s) { s.HandleHeadstartConsumed(); }, 0},
                      HeadstartCase{2, [](ConsumablesManager& s) { s.HandleHeadstartConsumed(); }, 1},
                      HeadstartCase{0, [](ConsumablesManager& s) { s.HandleHeadstartObtained(); }, 1},
                      HeadstartCase{3, [](ConsumablesManager& s) { s.AddToHeadstarts(-5); }, 0},
                      HeadstartCase{3, [](ConsumablesManager& s) { s.AddToHeadstarts(4); }, 7}));

TEST_F(StoreConsumablesManagerTest, AFreshInstallStartsAtZeroAndTheCountSurvivesARestart) {
    EXPECT_EQ(Stock().Headstarts(), 0);
    Stock().AddToHeadstarts(2);
    Restart();
    EXPECT_EQ(Stock().Headstarts(), 2);
}

}  // namespace
