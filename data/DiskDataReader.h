#pragma once
// Reads one data table on request: loads its text resource, splits it, maps
// the column titles and hands the grid to the table kind's parser. Every call
// reads the resource anew. A table that breaks the data rules (a missing
// title, a short line, a cell that does not read as its type) is not loaded:
// one error line naming the table, line and column goes to the debug log and
// the result is empty. Main thread only.
#include <memory>
#include <optional>
#include <vector>

#include "data/DataFileType.h"
#include "data/FileData.h"
#include "data/IParsedObject.h"

class BaseFileDataParser;

class DiskDataReader {
public:
    // Builds the path and title registries and one parser per table kind.
    static void Initialize();
    static bool IsInitialized();

    // The parsed records of a table, in line order; empty when it failed to load.
    template <class T> static std::vector<std::shared_ptr<T>> GetFileData(DataFileType type) {
        std::vector<std::shared_ptr<T>> records;
        for (const auto& record : ParseFileRecords(type)) {
            if (auto typed = std::dynamic_pointer_cast<T>(record)) records.push_back(std::move(typed));
        }
        return records;
    }

    // The split table with its title mapping; nothing for an unregistered kind
    // or a missing resource (the latter is logged).
    static std::optional<FileData> LoadFileData(DataFileType type);

private:
    static std::vector<std::shared_ptr<IParsedObject>> ParseFileRecords(DataFileType type);
    static BaseFileDataParser* ParserFor(DataFileType type);
};
