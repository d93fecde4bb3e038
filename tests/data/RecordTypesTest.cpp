/*
 * Checks the plain data records: the values they start with, what a Mission copies or shares when
 * it is built, and that its accessors reach the same data as its public fields. The tests build
 * records directly, without a save file or an engine.
 */
#include <gtest/gtest.h>

#include "data/ClothingItemData.h"
#include "data/Mission.h"
#include "data/SportsCarData.h"

// A new car starts at level -1, below level 0, and its race start is the minimum date, not the
// current time.
TEST(RecordTypes, NewRecordsHaveTheirInitialValues) {
    SportsCarData car;
    EXPECT_EQ(car.status, CarStatus::Locked);
    EXPECT_EQ(car.currentLevel, -1);
    EXPECT_TRUE(car.upgrades.empty());
    EXPECT_EQ(car.raceStartTime, LocalDateTime::MinValue());

    ClothingItemData item;
    EXPECT_EQ(item.status, ClothingItemStatus::Locked);
}

// The mission owns its event data and reward, but keeps the caller's skip cost pointer.
TEST(RecordTypes, MissionCopiesEventAndRewardButSharesSkipCost) {
    auto data = std::make_shared<MissionEventData>(MissionEventDataType::Currency, 1, std::nullopt);
    MissionEvent event(MissionEventType::Spend, data);
    CostPtr skip = MakeCost(3, CurrencyType::Premium);
    Cost reward(100, CurrencyType::Standard);

    Mission mission(event, 7, 50, -1, skip, reward, "T", "D");

    EXPECT_EQ(mission.uid, 7);
    // Pointers compare by address, so this proves sharing, not just an equal amount.
    EXPECT_EQ(mission.skipCost, skip);
    ASSERT_TRUE(mission.trackedEvent && mission.trackedEvent->data);
    // A different address here and an equal id on the next check together show a deep copy of the
    // event.
    EXPECT_NE(mission.trackedEvent->data, data);
    EXPECT_EQ(mission.trackedEvent->data->id, 1);
    EXPECT_EQ(mission.reward->Amount(), 100);
    EXPECT_EQ(mission.status, MissionStatus::Unstarted);
    EXPECT_EQ(mission.progressCounter, 0);
}

// Each constructor argument has its own value, so swapped fields would be noticed: uid 9, 40
// steps, attempts limit 1.
TEST(RecordTypes, MissionPropertiesReadTheirFields) {
    Mission mission(MissionEvent(MissionEventType::JumpOn,
                                 std::make_shared<MissionEventData>(MissionEventDataType::TrafficVehicle, 3, 2)),
                    9, 40, 1, MakeCost(6, CurrencyType::Premium), Cost(8, CurrencyType::CarParts), "Title", "Jump on");
    mission.progressCounter = 12;
    mission.status = MissionStatus::Active;

    EXPECT_EQ(mission.ID(), 9);
    EXPECT_EQ(mission.TotalSteps(), 40);
    EXPECT_EQ(mission.StepsCompleted(), 12);
    EXPECT_EQ(mission.AttemptsLimit(), 1);
    EXPECT_EQ(mission.SkipCost()->Amount(), 6);
    EXPECT_EQ(mission.Reward()->Currency(), CurrencyType::CarParts);
    EXPECT_EQ(mission.Title(), "Title");
    EXPECT_EQ(mission.Descripttion(), "Jump on");
    EXPECT_EQ(mission.Status(), MissionStatus::Active);
    ASSERT_TRUE(mission.Event() && mission.Event()->Data());
    EXPECT_EQ(mission.Event()->Type(), MissionEventType::JumpOn);
    EXPECT_EQ(mission.Event()->Data()->Type(), MissionEventDataType::TrafficVehicle);
    EXPECT_EQ(mission.Event()->Data()->DataID(), 3);
    EXPECT_EQ(mission.Event()->Data()->DataValue(), 2);

    // The setters are called through Event() and Data(), and the public fields then show the
    // changes. Both accessors must therefore hand out the mission's own objects, not copies.
    mission.Event()->Data()->SetDataID(std::nullopt);
    mission.Event()->Data()->SetDataValue(5);
    mission.Event()->Data()->SetType(MissionEventDataType::SportsCar);
    mission.Event()->SetType(MissionEventType::JumpOff);
    EXPECT_EQ(mission.trackedEvent->data->id, std::nullopt);
    EXPECT_EQ(mission.trackedEvent->data->value, 5);
    EXPECT_EQ(mission.trackedEvent->data->dataType, MissionEventDataType::SportsCar);
    EXPECT_EQ(mission.trackedEvent->type, MissionEventType::JumpOff);
}
