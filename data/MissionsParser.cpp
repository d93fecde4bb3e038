#include "data/MissionsParser.h"

#include <set>

#include "data/Mission.h"

namespace {
// The order is the column order of the table; a plain enum, so the names convert to the int column
// index.
enum Title : int {
    UniqueID = 0,
    EventType,
    DataType,
    DataID,
    Target,
    Attempts,
    SkipCostAmount,
    SkipCostCurrency,
    RewardAmount,
    RewardCurrency,
    MissionTitle,
    Description,
};
}  // namespace

MissionEventType MissionsParser::GetEventTypeFromString(std::string_view text) {
    // An unknown name falls back to Unspecified, and for the data type below this means that the
    // mission accepts any data.
    return EnumValueFromName(kMissionEventTypeNames, text, MissionEventType::Unspecified);
}

MissionEventDataType MissionsParser::GetEventDataTypeFromString(std::string_view text) {
    return EnumValueFromName(kMissionEventDataTypeNames, text, MissionEventDataType::Unspecified);
}

std::vector<std::shared_ptr<IParsedObject>> MissionsParser::ParseFileData(const FileData& data) {
    std::vector<std::shared_ptr<IParsedObject>> records;
    std::set<int> uids;
    const int presetCount = data.CSVHeight() - 1;
    for (int y = 1; y < data.CSVHeight(); ++y) {
        // Ids in this range without repeats fill 0 to presetCount - 1 exactly: 49 missions use 0
        // to 48. MissionsManager relies on this when it takes the list size as the next id.
        const int uid = ReadIntInRange(data, UniqueID, y, 0, presetCount - 1);
        if (!uids.insert(uid).second) Fail(data, UniqueID, y, "the id " + std::to_string(uid) + " is used twice");
        const std::string& idText = ReadText(data, DataID, y);
        std::optional<int> id = ParseInt(idText);
        // A negative id means the same as none: the mission then counts every id of its data type.
        if (id && *id < 0) id.reset();
        const MissionEvent event(GetEventTypeFromString(ReadText(data, EventType, y)),
                                 std::make_shared<MissionEventData>(
                                     GetEventDataTypeFromString(ReadText(data, DataType, y)), id, std::nullopt));
        const int target = ReadInt(data, Target, y);
        const int attempts = ReadInt(data, Attempts, y);
        const int skipAmount = ReadInt(data, SkipCostAmount, y);
        CostPtr skipCost = MakeCost(skipAmount, ReadCurrency(data, SkipCostCurrency, y));
        const int rewardAmount = ReadInt(data, RewardAmount, y);
        const Cost reward(rewardAmount, ReadCurrency(data, RewardCurrency, y));
        records.push_back(std::make_shared<Mission>(event, uid, target, attempts, std::move(skipCost), reward,
                                                    ReadText(data, MissionTitle, y), ReadText(data, Description, y)));
    }
    return records;
}
