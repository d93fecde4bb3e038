// Start-up on a save file that a hostile user or a failing disk left behind:
// the game always starts, says in the log what it found, keeps the player's
// progress wherever it was readable and never writes over what it could not
// read.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "StoreFixture.h"
#include "support/HostileFiles.h"
#include "data/StatsManager.h"
#include "data/save/GameStateReader.h"
#include "data/save/GameStateWriter.h"
#include "platform/PersistentData.h"

namespace {

using namespace hostile_files;

// Ten minutes before the fixture's clock.
constexpr std::int64_t kTicksPerSecond = 10'000'000;
// Seconds from the start of year 1, where ticks begin. It has to agree with the clock that
// StoreFixture sets, or the 600 seconds expected in LocalAmbiguousDate come out wrong.
constexpr std::int64_t kNowSeconds = 63'900'000'000LL;
// 63,899,999,400 seconds make 638,999,994,000,000,000 ticks, which fits in the 62 bits that a
// saved date has for them.
constexpr std::int64_t kRaceStartTicks = (kNowSeconds - 600) * kTicksPerSecond;

// The valid save with one change made to its state.
Bytes Changed(const Bytes& valid, const std::function<void(GameState&)>& change) {
    // Goes through the reader and the writer, so the result is a well-formed file in which just
    // the values are unusual. `valid` has to load, as the state is used without a check.
    const auto state = GameStateReader::Read(valid);
    change(*state);
    return GameStateWriter::Write(state);
}

Bytes WithRaceStart(const Bytes& valid, DateKind kind) {
    return Changed(valid, [kind](GameState& state) {
        // Car 1 is the one that the LocalAmbiguousDate check looks up again after start-up.
        auto& car = *state.sportsCarsInventory->allSportsCars[1];
        car.raceMode = true;
        car.raceStartTime = LocalDateTime{kRaceStartTicks, kind};
    });
}

// The eight bytes of a saved date, as the file holds them.
Bytes DateBytes(std::int64_t ticks, DateKind kind) {
    const std::uint64_t bits = LocalDateTime{ticks, kind}.SavedBits();
    Bytes bytes;
    // Lowest byte first, the order NRBF uses for numbers. The last byte, shifted down by 56,
    // carries the kind in its top two bits.
    for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    return bytes;
}

// Looks for the bytes at any offset without parsing the file, so it tells that a date is there but
// not whose it is.
bool Holds(const Bytes& file, const Bytes& part) {
    return std::search(file.begin(), file.end(), part.begin(), part.end()) != file.end();
}

// Where the hostile file is after start-up.
enum class Kept { Loaded, MovedAside, MovedAsideTimeStamped, LeftInPlace };

// One row of the table: `lay` makes the file, `logged` and `kept` say what start-up has to do with
// it, and `then` may be nullptr.
struct HostileSave {
    const char* name;
    // Puts the hostile file at `save`, given a valid save holding 1005 cash.
    std::function<void(const fs::path& save, const Bytes& valid)> lay;
    // Has to be the very beginning of the reason, since it is searched for right behind the
    // opening bracket. It is not looked at for Kept::Loaded.
    const char* logged;  // what the start-up's log line says of the file
    Kept kept;
    // Further checks on the started game.
    std::function<void(const fs::path& save)> then;
};

class SaveHostileStartUp : public StoreFixture, public ::testing::WithParamInterface<HostileSave> {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // Clears the place before the test as well as after it, so that files left by a run that
        // broke off do not take the names expected here.
        RemoveEverySaveFile();
    }
    void TearDown() override {
        // Done while the base fixture is still set up, in the reverse order of SetUp().
        RemoveEverySaveFile();
        StoreFixture::TearDown();
    }

    // Takes the moved-aside copies along with the save; a leftover g.s.damaged-1 would shift the
    // name that the next test expects.
    static void RemoveEverySaveFile() { RemoveWithAsides(SaveFile()); }
};

Bytes CutShort(const Bytes& valid) {
    // Half the size, rounded down: 1001 bytes become 500. The header is intact and the data then
    // stops, so the refusal comes from the missing rest.
    return Bytes(valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(valid.size() / 2));
}

TEST_P(SaveHostileStartUp, StartsKeepsWhatItCannotReadAndSaysSo) {
    const HostileSave& c = GetParam();
    StartUp();
    // A new game holds 5, so the balance becomes 1005, which tells loaded progress from a fresh
    // start in the checks below.
    Wallet().Add(Cost(1000, CurrencyType::Standard));
    // Reads the file straight after the change, so it relies on Add() having saved at once.
    const Bytes valid = engine::PersistentData::ReadAll(SaveFile()).value();
    // Drops the state held in memory; the second StartUp() then has to take its state from the
    // file.
    ClearStores();
    RemoveEverySaveFile();

    const fs::path save = SaveFile();
    c.lay(save, valid);
    // Both records are made after `lay` and before start-up, so aside names that the case itself
    // occupied are in `before` and do not count as new.
    const Snapshot laid = Take(save);
    const std::vector<fs::path> before = Entries(save.parent_path());
    // Begins after the first start-up, so its lines cannot satisfy the searches below.
    engine::DebugLog::StartCapture();

    // ASSERT instead of EXPECT, because the checks below use the state and the wallet that
    // start-up creates.
    ASSERT_NO_THROW(StartUp());
    ASSERT_TRUE(GameStateManager::CurrentState());
    ASSERT_TRUE(InventoryManager::Currencies());
    const std::vector<fs::path> aside = NewAsideNames(save, before);

    if (c.kept == Kept::Loaded) {
        EXPECT_EQ(Wallet().GetBalance(CurrencyType::Standard), 1005) << "the progress is kept";
        EXPECT_FALSE(engine::DebugLog::CapturedContains("cannot be read"));
        EXPECT_TRUE(aside.empty());
    } else {
        EXPECT_EQ(Wallet().GetBalance(CurrencyType::Standard), 5) << "the first-ever state";
        EXPECT_TRUE(engine::DebugLog::CapturedContains(std::string("cannot be read (") + c.logged));
    }
    switch (c.kept) {
        case Kept::Loaded: break;
        case Kept::MovedAside:
        case Kept::MovedAsideTimeStamped: {
            // Stops here unless there is exactly one new name, since aside[0] is used from now on.
            ASSERT_EQ(aside.size(), 1u);
            const std::string name = aside[0].filename().string();
            if (c.kept == Kept::MovedAside) {
                EXPECT_EQ(name, "g.s.damaged-1");
            } else {
                // Once the numbered names are used up, the next choice is a time stamp and not a
                // higher number.
                EXPECT_FALSE(fs::exists(save.string() + ".damaged-1000"));
                // The time cannot be foreseen, so the length stands in for the name: 27
                // characters.
                EXPECT_EQ(name.size(), std::string("g.s.damaged-YYYYMMDD-HHMMSS").size()) << name;
            }
            EXPECT_TRUE(engine::DebugLog::CapturedContains("moved aside as " + aside[0].string()));
            EXPECT_EQ(Take(aside[0]), laid) << "the damaged file is kept as it was";
            // symlink_status does not follow links, so a link still standing at the save's place
            // fails even when its target is a regular file.
            ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(save)));
            EXPECT_EQ(Saved()->currencyAccounts->currencyAccounts[0]->accountBalance, 5) << "a new save";
            break;
        }
        case Kept::LeftInPlace:
            EXPECT_TRUE(aside.empty());
            EXPECT_TRUE(engine::DebugLog::CapturedContains("could not be moved aside (every name"));
            EXPECT_TRUE(engine::DebugLog::CapturedContains("nothing is saved over it"));
            // In the other outcomes a change to the wallet is saved at once; here it must leave
            // the file alone.
            Wallet().Add(Cost(1, CurrencyType::Standard));
            EXPECT_EQ(Take(save), laid) << "neither the first save nor a later one writes over it";
            // A save goes to the .tmp name first, so its absence shows that no half-done write was
            // left behind.
            EXPECT_FALSE(fs::exists(save.string() + ".tmp"));
            break;
    }
    // Calling an empty std::function would throw, and the cases that pass nullptr have one.
    if (c.then) c.then(save);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SaveHostileStartUp,
    ::testing::Values(
        HostileSave{"Directory", [](const fs::path& save, const Bytes&) { Directory(save); }, "a directory",
                    Kept::MovedAside, nullptr},
        HostileSave{"NamedPipe", [](const fs::path& save, const Bytes&) { ASSERT_TRUE(NamedPipe(save)); },
                    "a named pipe", Kept::MovedAside, nullptr},
        HostileSave{"LinkToDevZero", [](const fs::path& save, const Bytes&) { LinkToDevZero(save); }, "a device",
                    Kept::MovedAside, nullptr},
        HostileSave{"Oversized",
                    [](const fs::path& save, const Bytes& valid) {
                        WriteBytes(save, valid);
                        // Grows the valid save with zero bytes to 8,388,609, one over the limit,
                        // so the smallest size that is too large is tested. The expected log text
                        // shows that size was the reason.
                        fs::resize_file(save, GameStateManager::kMaxSaveFileBytes + 1);
                    },
                    "8388609 bytes, more than the 8388608 bytes", Kept::MovedAside, nullptr},
        HostileSave{"ReadFails", [](const fs::path& save, const Bytes&) { LinkToFileThatFailsToRead(save); },
                    "Input/output error", Kept::MovedAside, nullptr},
        HostileSave{"CutShort", [](const fs::path& save, const Bytes& valid) { WriteBytes(save, CutShort(valid)); }, "",
                    Kept::MovedAside, nullptr},
        HostileSave{"CutShortWithEveryNumberedNameTaken",
                    [](const fs::path& save, const Bytes& valid) {
                        // The names are occupied before the save is laid; `false` leaves the
                        // time-stamped one free.
                        TakeEveryAsideName(save, false);
                        WriteBytes(save, CutShort(valid));
                    },
                    "", Kept::MovedAsideTimeStamped, nullptr},
        HostileSave{"CutShortWithEveryNameTaken",
                    [](const fs::path& save, const Bytes& valid) {
                        // `true` takes the time-stamped names as well, so nothing is left to move
                        // the file to.
                        TakeEveryAsideName(save, true);
                        WriteBytes(save, CutShort(valid));
                    },
                    "", Kept::LeftInPlace, nullptr},
        HostileSave{"UpgradeLevelOutOfRange",
                    [](const fs::path& save, const Bytes& valid) {
                        WriteBytes(save, Changed(valid, [](GameState& s) {
                                       // The writer stores the 9 as it is; the range is checked
                                       // when start-up reads the file.
                                       s.sportsCarsInventory->allSportsCars[0]->currentLevel = 9;
                                   }));
                    },
                    "collection upgrade level out of range", Kept::MovedAside, nullptr},
        // The platform's formatter marks a local time of the repeated
        // daylight-saving hour as kind 3; it reads as local and is written
        // back unchanged.
        HostileSave{"LocalAmbiguousDate",
                    [](const fs::path& save, const Bytes& valid) {
                        WriteBytes(save, WithRaceStart(valid, DateKind::LocalAmbiguous));
                    },
                    "", Kept::Loaded,
                    [](const fs::path& save) {
                        const auto& car = *InventoryManager::SportsCars()->allSportsCars[1];
                        EXPECT_EQ(car.raceStartTime.ticks, kRaceStartTicks);
                        // 600 seconds are 6,000,000,000 ticks. The result is exact because the
                        // fixture's clock stands still.
                        EXPECT_EQ(car.GetRaceTimeElapsed(), TimeSpan(600 * kTicksPerSecond)) << "read as local time";
                        const Bytes file = engine::PersistentData::ReadAll(save).value();
                        EXPECT_TRUE(Holds(file, DateBytes(kRaceStartTicks, DateKind::LocalAmbiguous)));
                    }},
        HostileSave{"UnspecifiedDateWithTicks",
                    [](const fs::path& save, const Bytes& valid) {
                        WriteBytes(save, WithRaceStart(valid, DateKind::Unspecified));
                    },
                    "", Kept::Loaded,
                    [](const fs::path& save) {
                        const Bytes file = engine::PersistentData::ReadAll(save).value();
                        EXPECT_TRUE(Holds(file, DateBytes(kRaceStartTicks, DateKind::Unspecified)));
                        // Another kind with the same ticks differs in the last byte alone, so this
                        // second search shows that the date was not turned into a local one.
                        EXPECT_FALSE(Holds(file, DateBytes(kRaceStartTicks, DateKind::Local)));
                    }},
        HostileSave{"CountersAtTheTop",
                    [](const fs::path& save, const Bytes& valid) {
                        WriteBytes(save, Changed(valid, [](GameState& s) {
                                       // INT_MAX is 2,147,483,647; one more would overflow a
                                       // signed int, which is undefined in C++, so each counter
                                       // has to stay where it is.
                                       s.statsManager->totalAppLaunches = INT_MAX;
                                       s.statsManager->totalEndlessRunsStarted = INT_MAX;
                                       s.statsManager->totalEndlessRunsEnded = INT_MAX;
                                   }));
                    },
                    "", Kept::Loaded,
                    [](const fs::path&) {
                        StatsManager& stats = *ProgressManager::Stats();
                        stats.IncrementAppLaunchCount();
                        stats.IncrementEndlessRunsStartedCount();
                        stats.RecordEndlessRunsEnded(30.0f);
                        // Loaded from disk again, so the check covers what was saved and not just
                        // the counters in memory.
                        const auto saved = GameStateManager::LoadSavedStateFromDisk()->statsManager;
                        EXPECT_EQ(saved->totalAppLaunches, INT_MAX);
                        EXPECT_EQ(saved->TotalEndlessRunsStarted(), INT_MAX);
                        EXPECT_EQ(saved->TotalEndlessRunsEnded(), INT_MAX);
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

// A save that cannot be written says why, and claims no earlier file it does not have.
TEST_F(SaveHostileStartUp, AFailedWriteGivesTheReasonAndWhatIsKept) {
    StartUp();
    RemoveSaveFile();
    // A directory under the temporary name makes opening it for writing fail, even for a user whom
    // file permissions would not stop.
    fs::create_directory(SaveFile() + ".tmp");
    engine::DebugLog::StartCapture();
    Wallet().Add(Cost(1, CurrencyType::Standard));
    EXPECT_TRUE(engine::DebugLog::CapturedContains("Cannot write " + SaveFile() + ".tmp: Is a directory"));
    EXPECT_TRUE(engine::DebugLog::CapturedContains("there is no earlier save file"));
    // With no save on disk, the message must not speak of a kept one.
    EXPECT_FALSE(engine::DebugLog::CapturedContains("previous"));

    // The content does not matter, as nothing loads it; it stands for an earlier save that the
    // failed write must leave untouched.
    WriteBytes(SaveFile(), Bytes{1, 2, 3});
    // Starts the capture anew, so the searches look at the second attempt.
    engine::DebugLog::StartCapture();
    Wallet().Add(Cost(1, CurrencyType::Standard));
    EXPECT_TRUE(engine::DebugLog::CapturedContains("the previous save file is kept"));
    EXPECT_EQ(engine::PersistentData::ReadAll(SaveFile()), (Bytes{1, 2, 3}));
}

}  // namespace
