#pragma once
// Raised while a table is parsed when it breaks the data rules; the reader
// catches it and logs one line naming the table, the line and the column.
#include <stdexcept>
#include <string>

class DataTableError : public std::runtime_error {
public:
    // line: 1-based line of the text (0 when the fault is not on one line);
    // column: the column title (empty when the fault is not in one column).
    DataTableError(int line, std::string column, const std::string& what)
        : std::runtime_error(what), lineNumber(line), columnTitle(std::move(column)) {}

    int Line() const { return lineNumber; }
    const std::string& Column() const { return columnTitle; }

private:
    int lineNumber;
    std::string columnTitle;
};
