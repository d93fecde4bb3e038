#pragma once
// Builders of small, valid data-table texts for tests; a test changes single
// cells to break or probe them.
#include <map>
#include <string>
#include <vector>

#include "data/CSVColumns.h"

namespace table_texts {

inline std::vector<std::string> Titles(DataFileType type) { return *CSVColumns().GetColumnTitlesFor(type); }

inline std::string Join(const std::vector<std::string>& cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) line += (i ? "," : "") + cells[i];
    return line;
}

// A valid car line in title order.
inline std::vector<std::string> CarCells(int uid) {
    std::vector<std::string> cells = {std::to_string(uid), "Car" + std::to_string(uid), "0", "100"};
    for (int n = 0; n < 5; ++n) cells.insert(cells.end(), {std::to_string(n), std::to_string(10 * (n + 1)), "1.5"});
    for (int band = 0; band < 10; ++band) cells.push_back(std::to_string(band + 1));
    cells.insert(cells.end(), {"0.25", "50", "3600", "5"});
    return cells;
}

inline std::vector<std::string> MissionCells(int uid) {
    return {std::to_string(uid), "Score", "Unspecified", "", "500", "-1", "2", "1", "100", "0", "T", "Score 500"};
}

inline std::vector<std::string> CashCells(float distance) {
    return {std::to_string(distance), "1", "5", "20", "50", "30", "10", "3", "1", "0.5"};
}

inline std::vector<std::string> ClothingCells(int uid) { return {std::to_string(uid), "Cap", "300", "4"}; }

// Title line, then one line per row, no line feed after the last.
inline std::string Table(DataFileType type, const std::vector<std::vector<std::string>>& rows) {
    std::string text = Join(Titles(type));
    for (const auto& row : rows) text += "\n" + Join(row);
    return text;
}

}  // namespace table_texts
