/*
 * Feeds CSV texts to DiskDataReader and checks the typed records that come out. The first tests
 * use sound tables and compare the fields; the BadTable cases each break one rule and expect an
 * empty list together with a single error. Most texts are built from ready-made rows in which a
 * case changes one cell by its column index, so those indices depend on the column order of the
 * table texts.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "TableFixture.h"
#include "TableTexts.h"
#include "data/CashDropValues.h"
#include "data/ClothingItemData.h"
#include "data/DiskDataReader.h"
#include "data/Mission.h"
#include "data/SportsCarData.h"

using namespace table_texts;

namespace {

class DiskDataReaderTest : public TableFixture {};

TEST_F(DiskDataReaderTest, ColumnsAreFoundByTitleInAnyOrderLeftmostFirst) {
    // The second Name column must lose to the first, and the unknown title Extra is passed over
    // without an error. The id 7 on the only line is accepted here, whereas a car's id has to
    // equal its position in the table.
    SetTable("CSVs/ClothingAccessories",
             "Extra,CostCurrency,Name,UniqueID,CostAmount,Name\n"
             "x,6,Visor,7,250,Wrong");
    const auto items = DiskDataReader::GetFileData<ClothingItemData>(DataFileType::ClothingAccessories);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->uid, 7);
    EXPECT_EQ(items[0]->name, "Visor");
    EXPECT_EQ(items[0]->cost->Amount(), 250);
    EXPECT_EQ(items[0]->cost->Currency(), CurrencyType::CarParts);
    // The text has no column for the type; it follows from which clothing table was asked for.
    EXPECT_EQ(items[0]->type, CostumeItemTypes::Accessories);
    EXPECT_EQ(items[0]->status, ClothingItemStatus::Locked);
    EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(DiskDataReaderTest, CarriageReturnLineEndsStillMatchTitles) {
    // The carriage returns follow the last column, so they would spoil the title CostCurrency and
    // its numbers if they stayed part of those cells.
    SetTable("CSVs/ClothingFootwear", "UniqueID,Name,CostAmount,CostCurrency\r\n0,Boots,10,5\r\n1,Flip,20,5\r");
    const auto items = DiskDataReader::GetFileData<ClothingItemData>(DataFileType::ClothingFootwear);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1]->name, "Flip");
    EXPECT_EQ(items[1]->type, CostumeItemTypes::Shoes);
}

TEST_F(DiskDataReaderTest, CarLineFillsEveryTableField) {
    auto cells = CarCells(0);
    cells[31] = "60.0004";  // RaceTimeDuration: below half a millisecond over 60 s
    SetTable("CSVs/CarCollections", Table(DataFileType::SportsCars, {cells, CarCells(1)}));
    const auto cars = DiskDataReader::GetFileData<SportsCarData>(DataFileType::SportsCars);
    ASSERT_EQ(cars.size(), 2u);
    const SportsCarData& car = *cars[0];
    EXPECT_EQ(car.uid, 0);
    EXPECT_EQ(car.name, "Car0");
    EXPECT_EQ(car.rarity, "0");
    EXPECT_EQ(car.unlockCost->Amount(), 100);
    EXPECT_EQ(car.unlockCost->Currency(), CurrencyType::Standard);
    ASSERT_EQ(car.upgrades.size(), 5u);
    // Upgrade ids start at 0, so the fifth upgrade has id 4.
    EXPECT_EQ(car.upgrades[4]->id, 4);
    EXPECT_EQ(car.upgrades[4]->cost->Amount(), 50);
    EXPECT_EQ(car.upgrades[4]->cost->Currency(), CurrencyType::CarParts);
    EXPECT_FLOAT_EQ(car.upgrades[4]->reward, 1.5f);
    EXPECT_EQ(car.spawnWeightages, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // There are ten weights here as well, the same number as in spawnWeightages.
    EXPECT_EQ(car.capturabilityWeightages, std::vector<float>(10, 0.25f));
    EXPECT_EQ(car.IncomePerVehicle->Amount(), 50);
    // Chrono durations compare exactly, so the surplus 0.0004 s has to be rounded away completely
    // and not merely be small.
    EXPECT_EQ(car.raceDuration, std::chrono::seconds(60));
    EXPECT_EQ(cars[1]->raceDuration, std::chrono::hours(1));
    EXPECT_EQ(car.collectionCountLimit, 5);
    EXPECT_EQ(car.status, CarStatus::Locked);
    // A car fresh from the table is locked and has level -1, one below the lowest upgrade id.
    EXPECT_EQ(car.currentLevel, -1);
}

TEST_F(DiskDataReaderTest, MissionEventNamesAndDataIds) {
    struct Case {
        std::string eventType, dataId;
        MissionEventType type;
        std::optional<int> id;
    };
    // Event names are matched with their case: "jumpon" becomes Unspecified, yet its row still
    // loads with id 0. An empty, negative or non-numeric data id means that there is no id and
    // leaves the table valid, unlike the target count, where "5x" refuses the whole table.
    const std::vector<Case> cases = {
        {"JumpOn", "3", MissionEventType::JumpOn, 3},
        {"jumpon", "0", MissionEventType::Unspecified, 0},
        {"Spend", "", MissionEventType::Spend, std::nullopt},
        {"Spend", "-1", MissionEventType::Spend, std::nullopt},
        {"Spend", "one", MissionEventType::Spend, std::nullopt},
    };
    std::vector<std::vector<std::string>> rows;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The loop index gives each row an id of its own, since a repeated mission id would refuse
        // the table.
        auto cells = MissionCells(static_cast<int>(i));
        cells[1] = cases[i].eventType;
        cells[2] = "TrafficVehicle";
        cells[3] = cases[i].dataId;
        rows.push_back(cells);
    }
    SetTable("CSVs/MissionsData", Table(DataFileType::Missions, rows));
    const auto missions = DiskDataReader::GetFileData<Mission>(DataFileType::Missions);
    ASSERT_EQ(missions.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The checks below run once per row, so this adds the row's event and id to a failure
        // message.
        SCOPED_TRACE(cases[i].eventType + "/" + cases[i].dataId);
        EXPECT_EQ(missions[i]->trackedEvent->type, cases[i].type);
        EXPECT_EQ(missions[i]->trackedEvent->data->dataType, MissionEventDataType::TrafficVehicle);
        EXPECT_EQ(missions[i]->trackedEvent->data->id, cases[i].id);
        EXPECT_EQ(missions[i]->trackedEvent->data->value, std::nullopt);
    }
    // The cells that the cases left alone are the same kind in each row, so the first mission
    // stands for them.
    const Mission& m = *missions[0];
    EXPECT_EQ(m.targetCount, 500);
    EXPECT_EQ(m.attemptsLimit, -1);
    EXPECT_EQ(m.skipCost->Amount(), 2);
    EXPECT_EQ(m.skipCost->Currency(), CurrencyType::Premium);
    EXPECT_EQ(m.reward->Amount(), 100);
    EXPECT_EQ(m.reward->Currency(), CurrencyType::Standard);
    EXPECT_EQ(m.title, "T");
    EXPECT_EQ(m.descripttion, "Score 500");
    EXPECT_EQ(m.status, MissionStatus::Unstarted);
}

TEST_F(DiskDataReaderTest, CashDropTableIsOneRecordOfParallelColumns) {
    // Two lines give one record here, not two: each column becomes a vector with one entry per
    // line.
    SetTable("CSVs/CashDrops", Table(DataFileType::CashDrops, {CashCells(0), CashCells(1000)}));
    const auto records = DiskDataReader::GetFileData<CashDropValues>(DataFileType::CashDrops);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->distanceValues, (std::vector<float>{0, 1000}));
    EXPECT_EQ(records[0]->bagValues, (std::vector<int>{20, 20}));
    EXPECT_EQ(records[0]->mysteryEpicSpawnProbability, (std::vector<float>{0.5f, 0.5f}));
}

TEST_F(DiskDataReaderTest, EveryCallReadsTheResourceAnew) {
    SetTable("CSVs/ClothingTops", Table(DataFileType::ClothingTops, {ClothingCells(0)}));
    EXPECT_EQ(DiskDataReader::GetFileData<ClothingItemData>(DataFileType::ClothingTops).size(), 1u);
    // The reader keeps nothing between calls, so the replaced text shows at once. Keeping records
    // is the work of GameItemsCatalogue.
    SetTable("CSVs/ClothingTops", Table(DataFileType::ClothingTops, {ClothingCells(0), ClothingCells(1)}));
    EXPECT_EQ(DiskDataReader::GetFileData<ClothingItemData>(DataFileType::ClothingTops).size(), 2u);
}

// A table that breaks the data rules loads nothing and logs one line naming
// the table, the line and the column.
struct BadTable {
    // Used as the suffix of the test's name, so it must be unique and consist of letters, digits
    // and underscores.
    const char* name;
    DataFileType type;
    std::string path;
    std::string text;
    std::vector<std::string> messageParts;
};

// GoogleTest finds this function through the argument's namespace; without it a failing case would
// be shown as the raw bytes of the struct.
void PrintTo(const BadTable& c, std::ostream* os) { *os << c.name; }

std::string WithCell(DataFileType type, std::vector<std::string> row, std::size_t k, const std::string& value,
                     std::vector<std::vector<std::string>> before = {}) {
    row[k] = value;
    before.push_back(row);
    return Table(type, before);
}

// Removes the column from the titles and from the row alike, so that the other cells still stand
// under their own titles and the missing title is the only fault. The cells are picked before the
// title is erased, because the loop needs titles and row to have matching indices.
std::string WithoutTitle(DataFileType type, const std::string& title, const std::vector<std::string>& row) {
    auto titles = Titles(type);
    std::string text;
    std::vector<std::string> kept;
    for (std::size_t k = 0; k < titles.size(); ++k) {
        if (titles[k] != title) kept.push_back(row[k]);
    }
    std::erase(titles, title);
    return Join(titles) + "\n" + Join(kept);
}

std::vector<BadTable> BadTables() {
    const auto cars = DataFileType::SportsCars;
    const auto missions = DataFileType::Missions;
    const auto cash = DataFileType::CashDrops;
    const auto tops = DataFileType::ClothingTops;
    const std::string carPath = "CSVs/CarCollections";
    auto shortCar = CarCells(1);
    // Keeps cells 0 to 19, so the row ends just before column 20, and the message must name
    // Spawn2k.
    shortCar.resize(20);
    return {
        {"MissingTitle",
         cars,
         carPath,
         WithoutTitle(cars, "UP2_Cost", CarCells(0)),
         {"line 1", "\"UP2_Cost\"", "missing"}},
        {"ShortLine", cars, carPath, Table(cars, {CarCells(0), shortCar}), {"line 3", "\"Spawn2k\""}},
        {"NotAnInteger", cars, carPath, WithCell(cars, CarCells(0), 5, "ten"), {"line 2", "\"UP0_Cost\"", "\"ten\""}},
        {"NotANumber", cars, carPath, WithCell(cars, CarCells(0), 29, "0.5x"), {"line 2", "\"Capturability\""}},
        {"RarityNotANumber", cars, carPath, WithCell(cars, CarCells(0), 2, "Rare"), {"line 2", "\"Rarity\""}},
        {"UidNotLinePosition",
         cars,
         carPath,
         WithCell(cars, CarCells(1), 0, "2", {CarCells(0)}),
         {"line 3", "\"UniqueID\"", "position 1"}},
        {"UnknownUpgradeId", cars, carPath, WithCell(cars, CarCells(0), 16, "7"), {"line 2", "\"UP4_ID\""}},
        {"ZeroRaceDuration", cars, carPath, WithCell(cars, CarCells(0), 31, "0"), {"line 2", "\"RaceTimeDuration\""}},
        {"LineFeedAfterLastLine", cars, carPath, Table(cars, {CarCells(0)}) + "\n", {"line 3", "\"UniqueID\""}},
        {"CurrencyOutOfRange",
         tops,
         "CSVs/ClothingTops",
         WithCell(tops, ClothingCells(0), 3, "7"),
         {"line 2", "\"CostCurrency\""}},
        {"MissionUidTwice",
         missions,
         "CSVs/MissionsData",
         WithCell(missions, MissionCells(1), 0, "0", {MissionCells(0)}),
         {"line 3", "\"UniqueID\"", "twice"}},
        {"MissionUidBeyondPresets",
         missions,
         "CSVs/MissionsData",
         WithCell(missions, MissionCells(0), 0, "1"),
         {"line 2", "\"UniqueID\""}},
        {"MissionTargetNotANumber",
         missions,
         "CSVs/MissionsData",
         WithCell(missions, MissionCells(0), 4, "5x"),
         {"line 2", "\"Target\""}},
        {"CashTableWithoutLines", cash, "CSVs/CashDrops", Join(Titles(cash)), {"no lines"}},
        {"CashDistanceNotIncreasing",
         cash,
         "CSVs/CashDrops",
         Table(cash, {CashCells(0), CashCells(0)}),
         {"line 3", "\"Distance\""}},
    };
}

class BadTableTest : public TableFixture, public ::testing::WithParamInterface<BadTable> {};

TEST_P(BadTableTest, LoadsNothingAndNamesTheFault) {
    const BadTable& c = GetParam();
    SetTable(c.path, c.text);
    // Asking for IParsedObject lets one test body serve car, clothing, mission and cash tables.
    EXPECT_TRUE(DiskDataReader::GetFileData<IParsedObject>(c.type).empty());
    // One fault may give only one error, even where a short line lacks many cells.
    ASSERT_EQ(ErrorCount(), 1);
    std::string message;
    // Other lines may have been captured too, so the refusal is picked out by its wording. If
    // there is none, the message stays empty and the searches below fail.
    for (const auto& line : engine::DebugLog::Captured()) {
        if (line.find("is not loaded") != std::string::npos) message = line;
    }
    EXPECT_NE(message.find("\"" + c.path + "\""), std::string::npos) << message;
    for (const auto& part : c.messageParts) EXPECT_NE(message.find(part), std::string::npos) << message;
}

// BadTables runs while the tests are being registered, before any SetUp, so it can build texts but
// cannot rely on the fixture.
INSTANTIATE_TEST_SUITE_P(DataRules, BadTableTest, ::testing::ValuesIn(BadTables()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DiskDataReaderTest, MissingResourceIsReported) {
    SetTable("CSVs/CashDrops", Table(DataFileType::CashDrops, {CashCells(0)}));
    EXPECT_TRUE(DiskDataReader::LoadFileData(DataFileType::CashDrops).has_value());
    // This value yields no text and adds nothing to the error count, so a caller has to notice it
    // from the empty optional.
    EXPECT_FALSE(DiskDataReader::LoadFileData(static_cast<DataFileType>(0)).has_value());
    EXPECT_EQ(ErrorCount(), 0);
}

}  // namespace
