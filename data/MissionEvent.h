#pragma once
// An event that may advance missions: its type and its data (the data object
// is held, not copied).
#include <memory>

#include "data/MissionEnums.h"
#include "data/MissionEventData.h"

class MissionEvent {
public:
    MissionEvent() = default;
    MissionEvent(MissionEventType givenType, MissionEventDataPtr givenData)
        : type(givenType), data(std::move(givenData)) {}

    MissionEventType Type() const { return type; }
    void SetType(MissionEventType value) { type = value; }
    const MissionEventDataPtr& Data() const { return data; }

    MissionEventType type = MissionEventType::Unspecified;
    MissionEventDataPtr data;
};

using MissionEventPtr = std::shared_ptr<MissionEvent>;
