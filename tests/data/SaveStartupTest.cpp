/*
 * Drives the game's start-up against a real save file and checks both the state in memory and the
 * one stored on disk. The SaveStartup helpers read, overwrite and clean up files in the data
 * directory, and ExpectFirstEver describes a new player. That description is applied after a first
 * start and again after a start with a damaged file. The damage cases are functions from valid
 * bytes to broken ones, fed to a single parameterized test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "SaveStateComparison.h"
#include "StoreFixture.h"
#include "data/ClothingTopInventory.h"
#include "data/GameStateManager.h"
#include "data/save/GameStateWriter.h"
#include "platform/PersistentData.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class SaveStartup : public StoreFixture {
protected:
    // No value from ReadAll becomes an empty vector, so an absent file and an empty one look alike
    // here. Tests that care ask SaveFileExists first.
    static Bytes FileBytes() { return engine::PersistentData::ReadAll(SaveFile()).value_or(Bytes{}); }

    // Truncation matters because the damaged copy may be shorter than the old file, whose tail
    // would otherwise remain. The stream closes on return, so the bytes are out before the next
    // StartUp.
    static void WriteFile(const Bytes& bytes) {
        std::ofstream out(SaveFile(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // Files moved aside next to the save file.
    static std::vector<std::filesystem::path> MovedAside() {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(engine::PersistentData::Path())) {
            if (entry.path().filename().string().starts_with("g.s.")) found.push_back(entry.path());
        }
        return found;
    }

    // MovedAside has finished listing before the first removal, so no directory is changed while
    // it is being iterated.
    static void RemoveMovedAside() {
        for (const auto& path : MovedAside()) std::filesystem::remove(path);
    }

    // A file left behind would be counted by the next damage case, which expects exactly one.
    void TearDown() override {
        RemoveMovedAside();
        StoreFixture::TearDown();
    }

    // A failed ASSERT leaves only this helper, and the calling test goes on. The size check comes
    // first because the lines below index accounts 0 to 6.
    static void ExpectFirstEver(const GameState& state) {
        const auto& accounts = state.currencyAccounts->currencyAccounts;
        ASSERT_EQ(accounts.size(), 7u);
        EXPECT_EQ(accounts[0]->accountBalance, 5);
        EXPECT_EQ(accounts[6]->accountBalance, 9);
        for (int i = 1; i < 6; ++i) EXPECT_EQ(accounts[static_cast<std::size_t>(i)]->accountBalance, 0);
        EXPECT_EQ(state.clothingTopsInventory->listOfItems.front()->status, ClothingItemStatus::Equipped);
        EXPECT_EQ(state.clothingBottomsInventory->listOfItems.front()->status, ClothingItemStatus::Equipped);
        EXPECT_EQ(state.footwearInventory->listOfItems.front()->status, ClothingItemStatus::Equipped);
        for (const auto& item : state.clothingAccessoriesInventory->listOfItems) {
            EXPECT_NE(item->status, ClothingItemStatus::Equipped);
        }
        EXPECT_EQ(state.missionsManager->activeMissions.size(), 3u);
        EXPECT_EQ(state.statsManager->scoreMultiplier, 1);
        EXPECT_EQ(state.consumablesManager->headstarts, 0);
        EXPECT_EQ(state.distanceRemainingForNextSportsCar, 500.0f);
        EXPECT_EQ(state.sportsCarsInventory->allSportsCars.size(), 4u);
    }
};

TEST_F(SaveStartup, AFreshDataDirectoryGetsTheFirstEverStateAndAFileHoldingIt) {
    ASSERT_FALSE(SaveFileExists());
    StartUp();
    ASSERT_TRUE(GameStateManager::CurrentState());
    ExpectFirstEver(*GameStateManager::CurrentState());
    ASSERT_TRUE(SaveFileExists());
    const auto saved = Saved();
    ASSERT_TRUE(saved);
    ExpectFirstEver(*saved);
    EXPECT_EQ(saved->sportsCarsInventory->allSportsCars[0]->unlockCost->Amount(), 100) << "table values merged";
}

// The second restart covers a state that was itself loaded from a file, where a drift between
// reading and writing could first show.
TEST_F(SaveStartup, ARestartReadsTheFileAndWritesTheSameBytes) {
    StartUp();
    const Bytes first = FileBytes();
    Restart();
    EXPECT_EQ(FileBytes(), first);
    save_compare::ExpectEqualStates(*Saved(), *GameStateManager::CurrentState());
    Restart();
    EXPECT_EQ(FileBytes(), first);
}

// The wallet goes from 5 to 2 and the headstarts from 0 to 2. The test makes no save call before
// Restart, so the changes have to reach the file without one.
TEST_F(SaveStartup, AChangeSurvivesARestart) {
    StartUp();
    Wallet().Deduct(Cost(3, CurrencyType::Standard));
    InventoryManager::Consumables()->AddToHeadstarts(2);
    Restart();
    EXPECT_EQ(Wallet().GetBalance(CurrencyType::Standard), 2);
    EXPECT_EQ(InventoryManager::Consumables()->Headstarts(), 2);
    const Bytes before = FileBytes();
    GameStateManager::SaveCurrentState();
    EXPECT_EQ(FileBytes(), before) << "saving without a change";
}

// The name becomes the test's suffix, so it must be unique and hold only letters, digits or
// underscores. The function gets the valid bytes by const reference and returns the ones to write.
struct DamageCase {
    const char* name;
    std::function<Bytes(const Bytes& valid)> damage;
};

class SaveStartupDamaged : public SaveStartup, public ::testing::WithParamInterface<DamageCase> {};

// The added 1000 lifts the cash to 1005, so a start that kept the old wallet would fail the check
// for 5. ClearStores runs before WriteFile, which makes the damaged bytes the last thing the test
// puts on disk before starting again.
TEST_P(SaveStartupDamaged, IsMovedAsideAndThePlayerStartsAnew) {
    StartUp();
    Wallet().Add(Cost(1000, CurrencyType::Standard));
    const Bytes damaged = GetParam().damage(FileBytes());
    ClearStores();
    WriteFile(damaged);

    ASSERT_NO_THROW(StartUp());
    ExpectFirstEver(*GameStateManager::CurrentState());
    EXPECT_TRUE(engine::DebugLog::CapturedContains("cannot be read"));
    const auto aside = MovedAside();
    // Asserted, not just expected, because the next line reads the first entry.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(engine::PersistentData::ReadAll(aside[0].string()), damaged) << "the damaged file is kept as it was";
    ASSERT_TRUE(SaveFileExists());
    ExpectFirstEver(*Saved());
}

INSTANTIATE_TEST_SUITE_P(
    Damage, SaveStartupDamaged,
    ::testing::Values(DamageCase{"Empty", [](const Bytes&) { return Bytes{}; }},
                      DamageCase{"CutInHalf",
                                 [](const Bytes& b) {
                                     return Bytes(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(b.size() / 2));
                                 }},
                      DamageCase{"LastByteMissing", [](const Bytes& b) { return Bytes(b.begin(), b.end() - 1); }},
                      DamageCase{"AnotherFormat",
                                 [](const Bytes&) { return Bytes{'{', '"', 'c', 'a', 's', 'h', '"', ':', '5', '}'}; }},
                      DamageCase{"ZeroedMiddle",
                                 [](const Bytes& b) {
                                     Bytes d = b;
                                     // Clears 64 bytes from one third in: bytes 1000 to 1063 of a
                                     // 3000-byte file. The range fits only if the file has at
                                     // least 95 bytes.
                                     std::fill(d.begin() + static_cast<std::ptrdiff_t>(d.size() / 3),
                                               d.begin() + static_cast<std::ptrdiff_t>(d.size() / 3 + 64), 0);
                                     return d;
                                 }},
                      DamageCase{"ClassNameChanged",
                                 [](const Bytes& b) {
                                     Bytes d = b;
                                     const std::string name = "GameState";
                                     auto it = std::search(d.begin(), d.end(), name.begin(), name.end());
                                     // Overwrites one letter, so the length and all other bytes
                                     // stay as they were. If the name were not found, the bytes
                                     // would stay valid and the test would fail for want of a
                                     // moved file.
                                     if (it != d.end()) *it = 'X';
                                     return d;
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
