#pragma once
// What a mission event is about: a data type, optionally which thing (a
// currency, a vehicle id, an obstacle id) and how much.
#include <memory>
#include <optional>

#include "data/MissionEnums.h"

class MissionEventData {
public:
    MissionEventData() = default;
    MissionEventData(MissionEventDataType givenType, std::optional<int> givenID, std::optional<int> givenValue)
        : dataType(givenType), id(givenID), value(givenValue) {}
    MissionEventData(const MissionEventData& other) = default;
    MissionEventData& operator=(const MissionEventData&) = default;

    MissionEventDataType Type() const { return dataType; }
    void SetType(MissionEventDataType value) { dataType = value; }
    const std::optional<int>& DataID() const { return id; }
    void SetDataID(std::optional<int> value) { id = value; }
    const std::optional<int>& DataValue() const { return value; }
    void SetDataValue(std::optional<int> newValue) { value = newValue; }

    MissionEventDataType dataType = MissionEventDataType::Unspecified;
    std::optional<int> id;
    std::optional<int> value;
};

using MissionEventDataPtr = std::shared_ptr<MissionEventData>;
