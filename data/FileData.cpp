/*
 * Matches the expected titles to header cells once, in the constructor, and then gives
 * bounds-checked access to the grid. Positions in the mapping agree with the expected titles only
 * when FirstMissingTitle finds nothing.
 */
#include "data/FileData.h"

#include <utility>

FileData::FileData(std::string resourcePath_, CsvGrid grid, std::vector<std::string> expectedTitles, int lineCount)
    : resourcePath(std::move(resourcePath_)),
      csvData(std::move(grid)),
      correctColumnsList(std::move(expectedTitles)),
      csvHeight(lineCount) {
    for (const std::string& title : correctColumnsList) {
        const int x = HeaderColumnOf(title);
        // A missing title is skipped, not stored as -1: with A, B, C expected and B absent, index
        // 1 leads to C's column.
        if (x >= 0) columnTitlesMapping.push_back(x);
    }
}

int FileData::HeaderColumnOf(const std::string& title) const {
    for (std::size_t x = 0; x < csvData.size(); ++x) {
        if (!csvData[x].empty() && csvData[x][0] && *csvData[x][0] == title) return static_cast<int>(x);
    }
    return -1;
}

int FileData::CorrectIndex(int k) const {
    if (k < 0 || k >= static_cast<int>(columnTitlesMapping.size())) return -1;
    return columnTitlesMapping[static_cast<std::size_t>(k)];
}

const std::optional<std::string>& FileData::Cell(int x, int y) const {
    // Static, so the returned reference stays valid after the call.
    static const std::optional<std::string> absent;
    if (x < 0 || y < 0 || x >= static_cast<int>(csvData.size())) return absent;
    const auto& column = csvData[static_cast<std::size_t>(x)];
    // Checked against this column's own length; the grid is stored column by column.
    if (y >= static_cast<int>(column.size())) return absent;
    return column[static_cast<std::size_t>(y)];
}

std::optional<std::string> FileData::FirstMissingTitle() const {
    for (const std::string& title : correctColumnsList) {
        if (HeaderColumnOf(title) < 0) return title;
    }
    return std::nullopt;
}
