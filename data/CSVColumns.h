#pragma once
// The expected column titles of each data table kind, in the order the
// parsers index them.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/DataFileType.h"

class CSVColumns {
public:
    CSVColumns();
    // The titles, or nothing for a kind without a list.
    std::optional<std::vector<std::string>> GetColumnTitlesFor(DataFileType type) const;

private:
    std::map<DataFileType, std::vector<std::string>> titlesSequencesList;
};
