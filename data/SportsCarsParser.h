#pragma once
// Builds one SportsCarData per line of the car table.
#include "data/BaseFileDataParser.h"

class SportsCarsParser : public BaseFileDataParser {
public:
    std::vector<std::shared_ptr<IParsedObject>> ParseFileData(const FileData& fileData) override;
};
