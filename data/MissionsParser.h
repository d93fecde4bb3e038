#pragma once
// Builds one preset Mission per line of the missions table.
#include <string_view>

#include "data/BaseFileDataParser.h"
#include "data/MissionEnums.h"

class MissionsParser : public BaseFileDataParser {
public:
    std::vector<std::shared_ptr<IParsedObject>> ParseFileData(const FileData& fileData) override;

    // The value whose name equals the text exactly; Unspecified otherwise.
    static MissionEventType GetEventTypeFromString(std::string_view text);
    static MissionEventDataType GetEventDataTypeFromString(std::string_view text);
};
