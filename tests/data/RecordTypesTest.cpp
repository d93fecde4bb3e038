#include <gtest/gtest.h>

#include "data/ClothingItemData.h"
#include "data/Mission.h"
#include "data/SportsCarData.h"

TEST(RecordTypes, NewRecordsHaveTheirInitialValues) {
    SportsCarData car;
    EXPECT_EQ(car.status, CarStatus::Locked);
    EXPECT_EQ(car.currentLevel, -1);
    EXPECT_TRUE(car.upgrades.empty());
    EXPECT_EQ(car.raceStartTime, LocalDateTime::MinValue());

    ClothingItemData item;
    EXPECT_EQ(item.status, ClothingItemStatus::Locked);
}

TEST(RecordTypes, MissionCopiesEventAndRewardButSharesSkipCost) {
    auto data = std::make_shared<MissionEventData>(MissionEventDataType::Currency, 1, std::nullopt);
    MissionEvent event(MissionEventType::Spend, data);
    CostPtr skip = MakeCost(3, CurrencyType::Premium);
    Cost reward(100, CurrencyType::Standard);

    Mission mission(event, 7, 50, -1, skip, reward, "T", "D");

    EXPECT_EQ(mission.uid, 7);
    EXPECT_EQ(mission.skipCost, skip);
    ASSERT_TRUE(mission.trackedEvent && mission.trackedEvent->data);
    EXPECT_NE(mission.trackedEvent->data, data);
    EXPECT_EQ(mission.trackedEvent->data->id, 1);
    EXPECT_EQ(mission.reward->Amount(), 100);
    EXPECT_EQ(mission.status, MissionStatus::Unstarted);
    EXPECT_EQ(mission.progressCounter, 0);
}
