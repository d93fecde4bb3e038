/*
 * Checks that GameItemsCatalogue reads its tables at the first access and from then on answers
 * from the records it holds. One test replaces the texts after that access and expects the old
 * contents; the other starts from broken tables and expects empty results. The catalogue's state
 * outlives a single test, so the fixture resets it.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "TableTexts.h"
#include "data/GameItemsCatalogue.h"

using namespace table_texts;

namespace {

class GameItemsCatalogueTest : public TableFixture {
protected:
    // Records loaded by an earlier test would hide the texts set in this one, so the catalogue is
    // emptied before the test as well as after it.
    void SetUp() override {
        TableFixture::SetUp();
        GameItemsCatalogue::ResetForTests();
    }
    void TearDown() override {
        GameItemsCatalogue::ResetForTests();
        TableFixture::TearDown();
    }
};

TEST_F(GameItemsCatalogueTest, LoadsAllTablesOnceAndHandsOutTheSameRecords) {
    SetTable("CSVs/CarCollections", Table(DataFileType::SportsCars, {CarCells(0)}));
    SetTable("CSVs/ClothingTops", Table(DataFileType::ClothingTops, {ClothingCells(0)}));
    SetTable("CSVs/MissionsData", Table(DataFileType::Missions, {MissionCells(0)}));
    SetTable("CSVs/CashDrops", Table(DataFileType::CashDrops, {CashCells(0)}));

    // The tables have to be in place before this line, because this access loads them together.
    const auto tops = GameItemsCatalogue::ClothingTops();
    ASSERT_EQ(tops.size(), 1u);
    EXPECT_EQ(tops[0]->type, CostumeItemTypes::Top);
    EXPECT_EQ(GameItemsCatalogue::SportsCars().size(), 1u) << "the first access loaded every table";

    SetTable("CSVs/ClothingTops", Table(DataFileType::ClothingTops, {ClothingCells(0), ClothingCells(1)}));
    SetTable("CSVs/CashDrops", Table(DataFileType::CashDrops, {CashCells(0), CashCells(10)}));
    EXPECT_EQ(GameItemsCatalogue::ClothingTops().size(), 1u) << "later accesses do not read again";
    EXPECT_EQ(GameItemsCatalogue::ClothingTops()[0], tops[0]) << "records are shared, not copied";
    EXPECT_EQ(GameItemsCatalogue::CashValues().distanceValues.size(), 1u);
    // Equal addresses show that the accessor returns a reference to one list and builds no new
    // one.
    EXPECT_EQ(&GameItemsCatalogue::Missions(), &GameItemsCatalogue::Missions());
}

TEST_F(GameItemsCatalogueTest, BrokenTablesLeaveEmptyListsAndACashTableWithoutLines) {
    for (const char* path :
         {"CSVs/CarCollections", "CSVs/ClothingTops", "CSVs/ClothingBottoms", "CSVs/ClothingAccessories",
          "CSVs/ClothingFootwear", "CSVs/MissionsData", "CSVs/CashDrops"}) {
        // This text has none of the expected titles, so each of the seven tables is refused with
        // one error. The cash table is still handed out, without lines, and its getters give 0.
        SetTable(path, "nothing,useful");
    }
    EXPECT_TRUE(GameItemsCatalogue::SportsCars().empty());
    EXPECT_TRUE(GameItemsCatalogue::Missions().empty());
    EXPECT_EQ(GameItemsCatalogue::CashValues().GetCashValueForDistance(100), 0);
    EXPECT_EQ(ErrorCount(), 7) << "one line per table";
}

}  // namespace
