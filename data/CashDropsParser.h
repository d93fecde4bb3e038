#pragma once
// Builds the one CashDropValues record of the cash-drop table.
#include "data/BaseFileDataParser.h"

class CashDropsParser : public BaseFileDataParser {
public:
    std::vector<std::shared_ptr<IParsedObject>> ParseFileData(const FileData& fileData) override;
};
