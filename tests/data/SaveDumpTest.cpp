/*
 * Runs a sample game state through the writer, the reader and the JSON dump, then checks the shape
 * of the result. Every test takes this whole path, so a failure can stem from any of the three
 * steps. The list shapes are shared between tests and are cleared after each one.
 */
#include <gtest/gtest.h>

#include "SaveSampleState.h"
#include "data/save/GameStateWriter.h"
#include "data/save/NrbfReader.h"
#include "data/save/SaveJsonDump.h"
#include "data/save/SavedListShapes.h"

namespace {

class SaveDump : public ::testing::Test {
protected:
    // SavedListShapes is reached through static calls, so shapes left by one test would still be
    // there for the next.
    void TearDown() override { SavedListShapes::Clear(); }
    static nlohmann::ordered_json Dump() {
        return SaveJsonDump::ToJson(NrbfReader::Read(GameStateWriter::Write(save_sample::State())));
    }
};

TEST_F(SaveDump, FieldsInDeclarationOrderListsAsEntriesEnumsAsNumbers) {
    const auto json = Dump();
    // The keys can be compared in order because ordered_json keeps insertion order, whereas plain
    // json would sort them.
    std::vector<std::string> keys;
    for (const auto& item : json.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"currencyAccounts", "sportsCarsInventory", "clothingTopsInventory",
                                              "clothingBottomsInventory", "clothingAccessoriesInventory",
                                              "footwearInventory", "consumablesManager", "missionsManager",
                                              "statsManager", "distanceRemainingForNextSportsCar"}));
    const auto& accounts = json["currencyAccounts"]["currencyAccounts"];
    // Stops the test here if this is no array, before it is indexed below.
    ASSERT_TRUE(accounts.is_array());
    ASSERT_EQ(accounts.size(), 7u) << "the entries, not the capacity";
    EXPECT_EQ(accounts[6]["accountBalance"], 71);
    const auto& car = json["sportsCarsInventory"]["allSportsCars"][1];
    EXPECT_EQ(car["status"], 1);
    EXPECT_EQ(car["unlockCost"]["currency"], 0);
    EXPECT_EQ(car["spawnWeightages"].size(), 10u);
    EXPECT_EQ(json["distanceRemainingForNextSportsCar"], 500.0);
}

TEST_F(SaveDump, TimeSpansAsTicksDatesAsTicksAndKindOptionalIntsAsNullOrNumber) {
    const auto json = Dump();
    const auto& cars = json["sportsCarsInventory"]["allSportsCars"];
    EXPECT_EQ(cars[0]["raceDuration"], 3600LL * save_sample::kTicksPerSecond);
    EXPECT_EQ(cars[0]["raceStartTime"], (nlohmann::ordered_json{{"ticks", 0}, {"kind", 0}}));
    // The added single tick checks that the number stays an integer: a value this large is beyond
    // what a double can hold exactly, so the last digit would be lost.
    EXPECT_EQ(cars[1]["raceStartTime"]["ticks"], 63'900'000'000LL * save_sample::kTicksPerSecond + 1);
    EXPECT_EQ(cars[1]["raceStartTime"]["kind"], 2) << "local time";
    const auto& missions = json["missionsManager"]["allMissions"];
    // The first mission has no data id and the second has 3, which covers both forms of an
    // optional int.
    EXPECT_TRUE(missions[0]["trackedEvent"]["data"]["id"].is_null());
    EXPECT_EQ(missions[1]["trackedEvent"]["data"]["id"], 3);
    EXPECT_EQ(json["missionsManager"]["activeMissions"][2]["descripttion"], "Mission number 2");
}

}  // namespace

namespace {

// A float widened to double would print 0.02 as 0.0199999995..., so finding 0.02 in the text shows
// that the digits were chosen for float precision.
TEST_F(SaveDump, FloatsPrintAsTheShortestTextThatReadsBack) {
    auto state = save_sample::State();
    state->statsManager->averageEndlessRunDuration = 0.02f;
    state->distanceRemainingForNextSportsCar = -0.448f;
    const std::string text = SaveJsonDump::ToJson(NrbfReader::Read(GameStateWriter::Write(state))).dump();
    EXPECT_NE(text.find("\"averageEndlessRunDuration\":0.02"), std::string::npos) << text;
    EXPECT_NE(text.find("\"distanceRemainingForNextSportsCar\":-0.448"), std::string::npos) << text;
}

}  // namespace
