/*
 * Turns single table cells into typed values and raises DataTableError when a cell is absent or
 * malformed. The readers build on each other: ReadText finds the cell, ReadInt and ReadDouble
 * parse its whole text, and the remaining readers narrow those results.
 */
#include "data/BaseFileDataParser.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "data/DataTableError.h"

void BaseFileDataParser::Fail(const FileData& data, int k, int y, const std::string& what) {
    const auto& titles = data.CorrectColumnsList();
    const bool known = k >= 0 && k < static_cast<int>(titles.size());
    throw DataTableError(y + 1, known ? titles[static_cast<std::size_t>(k)] : std::string{}, what);
}

const std::string& BaseFileDataParser::ReadText(const FileData& data, int k, int y) {
    // k is a position among the expected titles; the column x where that title stands in this
    // table may differ from it.
    const int x = data.CorrectIndex(k);
    if (x < 0) Fail(data, k, y, "the column is missing");
    const auto& cell = data.Cell(x, y);
    if (!cell) Fail(data, k, y, "the line ends before this column");
    return *cell;
}

std::optional<int> BaseFileDataParser::ParseInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12a" leaves ptr short of end and
    // is refused.
    if (ec != std::errc{} || ptr != end || text.empty()) return std::nullopt;
    return value;
}

std::optional<double> BaseFileDataParser::ParseNumber(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    // The fixed format takes no exponent: "1e5" stops at the e and is refused below.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    // from_chars also accepts "inf" and "nan", which isfinite turns away.
    if (ec != std::errc{} || ptr != end || text.empty() || !std::isfinite(value)) return std::nullopt;
    return value;
}

int BaseFileDataParser::ReadInt(const FileData& data, int k, int y) {
    const std::string& text = ReadText(data, k, y);
    const auto value = ParseInt(text);
    if (!value) Fail(data, k, y, "\"" + text + "\" is not a whole number");
    return *value;
}

double BaseFileDataParser::ReadDouble(const FileData& data, int k, int y) {
    const std::string& text = ReadText(data, k, y);
    const auto value = ParseNumber(text);
    if (!value) Fail(data, k, y, "\"" + text + "\" is not a number");
    return *value;
}

float BaseFileDataParser::ReadFloat(const FileData& data, int k, int y) {
    const double value = ReadDouble(data, k, y);
    // Tested before the cast, because converting a double beyond the range of float is undefined
    // behaviour.
    if (std::fabs(value) > std::numeric_limits<float>::max()) {
        Fail(data, k, y, "\"" + ReadText(data, k, y) + "\" is out of range");
    }
    return static_cast<float>(value);
}

int BaseFileDataParser::ReadIntInRange(const FileData& data, int k, int y, int minValue, int maxValue) {
    const int value = ReadInt(data, k, y);
    if (value < minValue || value > maxValue) {
        Fail(data, k, y,
             std::to_string(value) + " is outside " + std::to_string(minValue) + " to " + std::to_string(maxValue));
    }
    return value;
}

CurrencyType BaseFileDataParser::ReadCurrency(const FileData& data, int k, int y) {
    // The range check runs first, so an unknown number fails instead of being cast to a
    // CurrencyType.
    return static_cast<CurrencyType>(ReadIntInRange(data, k, y, 0, kCurrencyTypeCount - 1));
}
