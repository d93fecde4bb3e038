#pragma once
// Fixture of the live-store tests: small in-memory tables, the start-up
// sequence run on an empty data directory, a fixed local clock, a fresh
// analytics capture, and helpers to see whether an operation saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "TableTexts.h"
#include "data/CurrencyManager.h"
#include "data/DiskDataReader.h"
#include "data/GameItemsCatalogue.h"
#include "data/GameState.h"
#include "data/GameStateManager.h"
#include "data/InventoryManager.h"
#include "data/LocalClock.h"
#include "data/Mission.h"
#include "data/ProgressManager.h"
#include "platform/DebugLog.h"
#include "platform/Random.h"
#include "platform/TextResources.h"
#include "support/AnalyticsCapture.h"

namespace store_tables {

using table_texts::Join;
using table_texts::Table;

// Car line: uid, limit, income per car, timer seconds; unlock 100 cash; level n
// has upgrade id n (level 0 is CashMoney) and costs 10 x (n + 1) car parts.
inline std::vector<std::string> Car(int uid, int limit = 3, int income = 100, int seconds = 3600,
                                    std::string name = "") {
    std::vector<std::string> cells = table_texts::CarCells(uid);
    if (!name.empty()) cells[1] = name;
    cells[30] = std::to_string(income);
    cells[31] = std::to_string(seconds);
    cells[32] = std::to_string(limit);
    return cells;
}

inline std::vector<std::string> Clothing(int uid, int cost, int currency = 0, std::string name = "") {
    return {std::to_string(uid), name.empty() ? "Item" + std::to_string(uid) : name, std::to_string(cost),
            std::to_string(currency)};
}

// uid, event type, data type, data id ("" for none), target, attempts, skip cost cash, reward amount and currency.
inline std::vector<std::string> MissionRow(int uid, const std::string& eventType, const std::string& dataType,
                                           const std::string& dataID, int target, int attempts, int skipCash,
                                           int rewardAmount, int rewardCurrency) {
    return {std::to_string(uid),
            eventType,
            dataType,
            dataID,
            std::to_string(target),
            std::to_string(attempts),
            std::to_string(skipCash),
            "0",
            std::to_string(rewardAmount),
            std::to_string(rewardCurrency),
            "T" + std::to_string(uid),
            "Mission " + std::to_string(uid)};
}

}  // namespace store_tables

class StoreFixture : public ::testing::Test {
protected:
    static constexpr std::int64_t kTicksPerSecond = 10000000;

    void SetUp() override {
        engine::DebugLog::StartCapture();
        engine::Random::InitState(7);
        now = LocalDateTime{63'900'000'000LL * kTicksPerSecond};  // a day in the year 2025
        LocalClock::SetSource([this] { return now; });
        RemoveSaveFile();
        ClearStores();
        UseDefaultTables();
    }

    void TearDown() override {
        ClearStores();
        Mission::MissionCompletedEvent.Clear();
        CurrencyManager::balanceChangedEvent.Clear();
        LocalClock::SetSource({});
        engine::TextResources::ClearOverrides();
        RemoveSaveFile();
        engine::DebugLog::StopCapture();
    }

    // Four cars; three tops (the second at 500 cash), two bottoms, two
    // accessories, two shoes; five preset missions.
    void UseDefaultTables() {
        using namespace store_tables;
        SetTable(DataFileType::SportsCars, {Car(0), Car(1), Car(2), Car(3)});
        SetTable(DataFileType::ClothingTops, {Clothing(0, 0), Clothing(1, 500), Clothing(2, 50, 2)});
        SetTable(DataFileType::ClothingBottom, {Clothing(0, 0), Clothing(1, 200)});
        SetTable(DataFileType::ClothingAccessories, {Clothing(0, 100), Clothing(1, 100)});
        SetTable(DataFileType::ClothingFootwear, {Clothing(0, 0), Clothing(1, 80)});
        SetTable(DataFileType::Missions, {MissionRow(0, "CollectInGameplay", "Currency", "", 100, -1, 50, 10, 1),
                                          MissionRow(1, "Spend", "Currency", "1", 20, -1, 30, 5, 6),
                                          MissionRow(2, "JumpOn", "TrafficVehicle", "3", 2, 1, 40, 7, 0),
                                          MissionRow(3, "Score", "Unspecified", "", 500, -1, 20, 3, 0),
                                          MissionRow(4, "RunStart", "Unspecified", "", 1, 0, 10, 1, 0)});
        SetTable(DataFileType::CashDrops, {table_texts::CashCells(0)});
    }

    static void SetTable(DataFileType type, const std::vector<std::vector<std::string>>& rows) {
        static const std::map<DataFileType, std::string> paths = {
            {DataFileType::SportsCars, "CSVs/CarCollections"},
            {DataFileType::ClothingTops, "CSVs/ClothingTops"},
            {DataFileType::ClothingBottom, "CSVs/ClothingBottoms"},
            {DataFileType::ClothingAccessories, "CSVs/ClothingAccessories"},
            {DataFileType::ClothingFootwear, "CSVs/ClothingFootwear"},
            {DataFileType::Missions, "CSVs/MissionsData"},
            {DataFileType::CashDrops, "CSVs/CashDrops"}};
        engine::TextResources::SetOverride(paths.at(type), table_texts::Table(type, rows));
    }

    // The start-up sequence of the data layer.
    static void StartUp() {
        DiskDataReader::Initialize();
        GameStateManager::Initialize();
        InventoryManager::Initialize();
        ProgressManager::Initialize();
    }

    // A new process on the same data directory: the stores and the catalogue
    // are dropped (tables re-read), the save file stays.
    static void Restart() {
        ClearStores();
        StartUp();
    }

    static void ClearStores() {
        InventoryManager::ResetForTests();
        ProgressManager::ResetForTests();
        GameStateManager::Reset();
        GameItemsCatalogue::ResetForTests();
    }

    static std::string SaveFile() { return GameStateManager::SaveFilePath(); }
    static bool SaveFileExists() { return std::filesystem::exists(SaveFile()); }
    static void RemoveSaveFile() {
        std::error_code ec;
        std::filesystem::remove(SaveFile(), ec);
    }
    // True when the call wrote the save file.
    static bool Saves(const std::function<void()>& call) {
        RemoveSaveFile();
        call();
        return SaveFileExists();
    }
    // The game state as the save file holds it now (throws, failing the test, when there is none).
    static std::shared_ptr<GameState> Saved() {
        auto state = GameStateManager::LoadSavedStateFromDisk();
        if (!state) throw std::runtime_error("no loadable save file");
        return state;
    }

    void AdvanceClock(std::int64_t seconds) { now.ticks += seconds * kTicksPerSecond; }

    static CurrencyManager& Wallet() { return *InventoryManager::Currencies(); }

    LocalDateTime now;
    AnalyticsCapture analytics;
};
