#include "data/CSVReader.h"

#include <algorithm>

namespace {

// Length of a quoted field starting at line[start] (the opening quote), closing
// quote included, or 0 when no closing quote follows at least one unit. A unit
// is one character other than a double quote, or a pair of double quotes; the
// longest run of units that a closing quote follows wins.
std::size_t QuotedFieldLength(std::string_view line, std::size_t start) {
    std::size_t pos = start + 1;
    std::size_t units = 0;
    std::size_t lastPairStart = std::string_view::npos;  // a pair that has a unit before it
    while (pos < line.size()) {
        if (line[pos] != '"') {
            ++pos;
        } else if (pos + 1 < line.size() && line[pos + 1] == '"') {
            if (units > 0) lastPairStart = pos;
            pos += 2;
        } else {
            break;
        }
        ++units;
    }
    if (pos < line.size() && units > 0) return pos + 1 - start;  // stopped at a single closing quote
    // Ran off the end: give back units until a quote can close the field.
    if (lastPairStart != std::string_view::npos) return lastPairStart + 1 - start;
    return 0;
}

std::string UndoQuotePairs(const std::string& field) {
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        out.push_back(field[i]);
        if (field[i] == '"' && i + 1 < field.size() && field[i + 1] == '"') ++i;
    }
    return out;
}

std::vector<std::string_view> CutLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// The fields of one line; `unclosed` is set when a field opens with a double
// quote that no closing quote matches (the field then keeps it as text).
std::vector<std::string> SplitLine(std::string_view line, bool& unclosed) {
    std::vector<std::string> fields;
    std::size_t pos = 0;
    while (pos < line.size()) {
        const char c = line[pos];
        if (c == ',' || c == '\r' || c == '\n') {
            fields.emplace_back();
            ++pos;  // a comma is consumed, a carriage return skipped
            continue;
        }
        std::size_t quoted = (c == '"') ? QuotedFieldLength(line, pos) : 0;
        if (c == '"' && quoted == 0) unclosed = true;
        if (quoted > 0) {
            fields.emplace_back(line.substr(pos + 1, quoted - 2));
            pos += quoted;
        } else {
            const std::size_t end = std::min(line.find_first_of(",\r\n", pos), line.size());
            fields.emplace_back(line.substr(pos, end - pos));
            pos = end;
        }
        if (pos < line.size() && line[pos] == ',') ++pos;
    }
    return fields;
}

}  // namespace

std::vector<std::string> CSVReader::SplitCsvLine(std::string_view line) {
    bool unclosed = false;
    return SplitLine(line, unclosed);
}

std::vector<int> CSVReader::LinesWithUnclosedQuotes(std::string_view text) {
    std::vector<int> found;
    const std::vector<std::string_view> lines = CutLines(text);
    for (std::size_t y = 0; y < lines.size(); ++y) {
        bool unclosed = false;
        SplitLine(lines[y], unclosed);
        if (unclosed) found.push_back(static_cast<int>(y) + 1);
    }
    return found;
}

CsvGrid CSVReader::SplitCsvGrid(std::string_view text) {
    const std::vector<std::string_view> lines = CutLines(text);
    std::vector<std::vector<std::string>> split;
    split.reserve(lines.size());
    std::size_t width = 0;
    for (std::string_view line : lines) {
        split.push_back(SplitCsvLine(line));
        width = std::max(width, split.back().size());
    }
    CsvGrid grid(width + 1, std::vector<std::optional<std::string>>(lines.size() + 1));
    for (std::size_t y = 0; y < split.size(); ++y) {
        for (std::size_t x = 0; x < split[y].size(); ++x) grid[x][y] = UndoQuotePairs(split[y][x]);
    }
    return grid;
}
