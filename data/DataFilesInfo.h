#pragma once
// The text-resource path of each data table kind.
#include <map>
#include <optional>
#include <string>

#include "data/DataFileType.h"

class DataFilesInfo {
public:
    DataFilesInfo();
    // The path, or nothing for a kind without one.
    std::optional<std::string> GetPath(DataFileType type) const;

private:
    std::map<DataFileType, std::string> dataFilesPathsList;
};
