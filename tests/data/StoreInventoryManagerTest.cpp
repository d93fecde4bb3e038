/*
 * Checks that the static accessors of InventoryManager and ProgressManager are null until a game
 * state exists, and that start-up then fills them. StartUp builds the stores, Restart loads them
 * again from the save file, and Saved reads back what that file holds, so live objects can be
 * compared with stored ones. Sharing with the current state is tested by pointer, stored content
 * by value. The last case removes parts of the state to see how Initialize copes with a gap.
 */
#include <gtest/gtest.h>

#include "StoreFixture.h"

namespace {

class StoreInventoryManagerTest : public StoreFixture {};

TEST_F(StoreInventoryManagerTest, StoresAreEmptyBeforeStartUp) {
    EXPECT_EQ(InventoryManager::Currencies(), nullptr);
    EXPECT_EQ(InventoryManager::SportsCars(), nullptr);
    EXPECT_EQ(InventoryManager::ClothingTops(), nullptr);
    EXPECT_EQ(InventoryManager::ClothingBottoms(), nullptr);
    EXPECT_EQ(InventoryManager::ClothingAccessories(), nullptr);
    EXPECT_EQ(InventoryManager::Footwear(), nullptr);
    EXPECT_EQ(InventoryManager::Consumables(), nullptr);
    EXPECT_EQ(ProgressManager::MissionsManager(), nullptr);
    EXPECT_EQ(ProgressManager::Stats(), nullptr);
    InventoryManager::Initialize();  // no game state yet: logged, nothing built
    EXPECT_EQ(InventoryManager::Currencies(), nullptr);
    EXPECT_TRUE(engine::DebugLog::CapturedContains("InventoryManager.Initialize: no game state"));
}

TEST_F(StoreInventoryManagerTest, AFreshInstallLeavesTheFirstEverStateInTheFile) {
    StartUp();
    const auto saved = Saved();
    EXPECT_EQ(saved->currencyAccounts->GetBalance(CurrencyType::Standard), 5);
    EXPECT_EQ(saved->currencyAccounts->GetBalance(CurrencyType::CarParts), 9);
    EXPECT_EQ(saved->clothingTopsInventory->GetItemForID(0)->status, ClothingItemStatus::Equipped);
    EXPECT_EQ(saved->clothingBottomsInventory->GetItemForID(0)->status, ClothingItemStatus::Equipped);
    EXPECT_EQ(saved->footwearInventory->GetItemForID(0)->status, ClothingItemStatus::Equipped);
    EXPECT_EQ(saved->clothingAccessoriesInventory->GetItemForID(0)->status, ClothingItemStatus::Locked);
    EXPECT_EQ(saved->missionsManager->activeMissions.size(), 3u);
    EXPECT_EQ(saved->statsManager->ScoreMultiplier(), 1);
    EXPECT_EQ(saved->consumablesManager->Headstarts(), 0);
    EXPECT_EQ(saved->sportsCarsInventory->CarsList().size(), 4u);
}

TEST_F(StoreInventoryManagerTest, TheLiveStoresShareTheLoadedRecords) {
    StartUp();
    Restart();
    const auto& state = GameStateManager::CurrentState();
    // Equal balances would not be enough here: a change made through the live store must land in
    // the very object that the next save writes, so the pointers are compared.
    EXPECT_EQ(InventoryManager::Currencies(), state->currencyAccounts)
        << "the start-up save re-attached the live wallet";
    EXPECT_NE(InventoryManager::Consumables(), state->consumablesManager) << "a copy until its first change";
    EXPECT_EQ(InventoryManager::Consumables()->Headstarts(), state->consumablesManager->Headstarts());
    EXPECT_EQ(InventoryManager::SportsCars(), state->sportsCarsInventory) << "the merge saved the live garage";
    // The clothing and mission checks compare single records, because a container may be rebuilt
    // on loading while the records inside it stay shared.
    EXPECT_EQ(InventoryManager::ClothingTops()->ItemsList()[1], state->clothingTopsInventory->ItemsList()[1]);
    EXPECT_EQ(ProgressManager::MissionsManager()->allMissions[0], state->missionsManager->allMissions[0]);
}

TEST_F(StoreInventoryManagerTest, AStateLackingAPartStartsThatPartAnew) {
    StartUp();
    // The four headstarts make the later zero meaningful: it can only come from a new consumables
    // store, not from one that was never changed.
    InventoryManager::Consumables()->AddToHeadstarts(4);
    GameStateManager::CurrentState()->consumablesManager = nullptr;
    GameStateManager::CurrentState()->missionsManager = nullptr;
    // Running both Initialize calls again takes the missing-part branch directly, without a
    // restart that would load the state from the file.
    InventoryManager::Initialize();
    ProgressManager::Initialize();
    EXPECT_EQ(InventoryManager::Consumables()->Headstarts(), 0);
    EXPECT_EQ(ProgressManager::MissionsManager()->ActiveMissions().size(), 3u);
    EXPECT_TRUE(engine::DebugLog::CapturedContains("the saved game has no consumablesManager"));
    EXPECT_TRUE(engine::DebugLog::CapturedContains("the saved game has no missionsManager"));
}

}  // namespace
