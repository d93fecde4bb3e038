#pragma once
// Base of the table parsers: turns the record lines of a split table into
// records. The typed cell readers raise DataTableError on a cell that is absent
// (a short line) or does not read as its type, so no record is built from a
// broken line.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/CurrencyType.h"
#include "data/FileData.h"
#include "data/IParsedObject.h"

class BaseFileDataParser {
public:
    virtual ~BaseFileDataParser() = default;
    virtual std::vector<std::shared_ptr<IParsedObject>> ParseFileData(const FileData& fileData) = 0;

protected:
    // Cell readers for expected title k on grid line y.
    static const std::string& ReadText(const FileData& data, int k, int y);
    static int ReadInt(const FileData& data, int k, int y);
    static float ReadFloat(const FileData& data, int k, int y);
    static double ReadDouble(const FileData& data, int k, int y);
    // An int in [minValue, maxValue].
    static int ReadIntInRange(const FileData& data, int k, int y, int minValue, int maxValue);
    // The int value of a CurrencyType.
    static CurrencyType ReadCurrency(const FileData& data, int k, int y);

    // Raises DataTableError for title k on line y.
    [[noreturn]] static void Fail(const FileData& data, int k, int y, const std::string& what);

    // Decimal integer / fraction of the whole text, or nothing.
    static std::optional<int> ParseInt(const std::string& text);
    static std::optional<double> ParseNumber(const std::string& text);
};
