#pragma once
// The comma-separated splitter of the data tables and the string table.
// Pure functions; never fail (malformed quoting still yields fields).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// cells[x][y]: field x of line y; an absent cell holds no text.
using CsvGrid = std::vector<std::vector<std::optional<std::string>>>;

class CSVReader {
public:
    // One column more and one line more than the text has; the spare cells are absent.
    static CsvGrid SplitCsvGrid(std::string_view text);
    // The fields of one line, in order, with their quotes still doubled.
    static std::vector<std::string> SplitCsvLine(std::string_view line);
    // The lines (from 1) on which a field opens with a double quote that no
    // closing quote matches: the splitter then reads the quote as text.
    static std::vector<int> LinesWithUnclosedQuotes(std::string_view text);
};
