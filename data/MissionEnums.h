/*
 * Names the kinds of events, the data they carry and the states of a mission, and turns the first
 * two into text. An event or data type is stored as its enum value, and the name arrays are read
 * with that number as the index, so enum and array must change together. MissionsParser uses the
 * same arrays in the other direction, from table text to value.
 */
#pragma once
// Enumerations of the missions and of the events that advance them. The
// missions table names event and data types by these value names.
#include <array>
#include <string_view>

#include "data/EnumNames.h"

// The numbers run from 0 to 18 without gaps because they are positions in kMissionEventTypeNames:
// RunEnd is 18, the last of its 19 entries. A new value goes at the end, with its name and a
// larger array size.
enum class MissionEventType : int {
    Unspecified = 0,
    CollectInGameplay = 1,
    Score = 2,
    DistanceCovered = 3,
    JumpOn = 4,
    JumpOff = 5,
    CollectFromMysteryBox = 6,
    Spend = 7,
    Buy = 8,
    Unlock = 9,
    Consume = 10,
    Revive = 11,
    Stay = 12,
    Evade = 13,
    Busted = 14,
    Hit = 15,
    FinishRace = 16,
    RunStart = 17,
    RunEnd = 18,
};

// In a mission's own event, Unspecified stands for no condition on the data, so
// Mission::MatchEvents then accepts whatever data the incoming event carries.
enum class MissionEventDataType : int {
    Unspecified = 0,
    Currency = 1,
    MysteryBox = 2,
    HeadStart = 3,
    Score = 4,
    Distance = 5,
    TrafficVehicle = 6,
    SportsCar = 7,
    Obstacle = 8,
    CopChase = 9,
    RacePosition = 10,
};

// A mission moves from Unstarted to Active in ActivateMission, to Completed in MissionAccomplished
// and to RewardCollected when the reward is paid. A failed attempt clears the counters and leaves
// it Active.
enum class MissionStatus : int {
    Unstarted = 0,
    Active = 1,
    Completed = 2,
    RewardCollected = 3,
};

// Value names, indexed by value.
inline constexpr std::array<std::string_view, 19> kMissionEventTypeNames = {"Unspecified",
                                                                            "CollectInGameplay",
                                                                            "Score",
                                                                            "DistanceCovered",
                                                                            "JumpOn",
                                                                            "JumpOff",
                                                                            "CollectFromMysteryBox",
                                                                            "Spend",
                                                                            "Buy",
                                                                            "Unlock",
                                                                            "Consume",
                                                                            "Revive",
                                                                            "Stay",
                                                                            "Evade",
                                                                            "Busted",
                                                                            "Hit",
                                                                            "FinishRace",
                                                                            "RunStart",
                                                                            "RunEnd"};

// The order must follow MissionEventDataType: CopChase is 9 and so stands tenth.
inline constexpr std::array<std::string_view, 11> kMissionEventDataTypeNames = {
    "Unspecified",    "Currency",  "MysteryBox", "HeadStart", "Score",       "Distance",
    "TrafficVehicle", "SportsCar", "Obstacle",   "CopChase",  "RacePosition"};

inline std::string_view MissionEventTypeName(MissionEventType type) {
    return EnumValueName(kMissionEventTypeNames, type);
}

inline std::string_view MissionEventDataTypeName(MissionEventDataType type) {
    return EnumValueName(kMissionEventDataTypeNames, type);
}
