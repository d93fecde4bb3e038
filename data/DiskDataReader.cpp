/*
 * Turns a table kind into parsed records. ParseFileRecords gets the split table from LoadFileData,
 * checks its titles and only then runs the kind's parser; a broken table ends as one log line and
 * an empty list. Paths, titles and parsers live in one shared state that the first load builds. A
 * kind needs an entry in all three to yield records.
 */
#include "data/DiskDataReader.h"

#include <map>
#include <string>

#include "data/CSVColumns.h"
#include "data/CSVReader.h"
#include "data/CashDropsParser.h"
#include "data/ClothingItemsParser.h"
#include "data/DataFilesInfo.h"
#include "data/DataTableError.h"
#include "data/MissionsParser.h"
#include "data/SportsCarsParser.h"
#include "platform/DebugLog.h"
#include "platform/TextResources.h"

namespace {
// Both optionals are empty until Initialize has run, so they may be read only after it.
struct ReaderState {
    std::optional<DataFilesInfo> dataFilesInfo;
    std::optional<CSVColumns> csvFormatColumns;
    std::map<DataFileType, std::unique_ptr<BaseFileDataParser>> fileParsersList;
    bool isInitialized = false;
};

ReaderState& State() {
    // Built on the first call, so it exists even when another file's static initialisation asks
    // for it.
    static ReaderState state;
    return state;
}

std::string Describe(const std::string& path, int line, const std::string& column) {
    std::string where = "Data table \"" + path + "\"";
    if (line > 0) where += ", line " + std::to_string(line);
    if (!column.empty()) where += ", column \"" + column + "\"";
    return where;
}

void ReportNotLoaded(const std::string& where, const std::string& what) {
    engine::DebugLog::Error(where + ": " + what + "; the table is not loaded");
}
}  // namespace

void DiskDataReader::Initialize() {
    ReaderState& state = State();
    state.dataFilesInfo.emplace();
    state.csvFormatColumns.emplace();
    // Destroys the previous parsers, so a pointer from ParserFor does not outlive a repeated
    // Initialize.
    state.fileParsersList.clear();
    state.fileParsersList[DataFileType::SportsCars] = std::make_unique<SportsCarsParser>();
    state.fileParsersList[DataFileType::ClothingTops] = std::make_unique<ClothingItemsParser>(CostumeItemTypes::Top);
    state.fileParsersList[DataFileType::ClothingBottom] =
        std::make_unique<ClothingItemsParser>(CostumeItemTypes::Bottom);
    state.fileParsersList[DataFileType::ClothingAccessories] =
        std::make_unique<ClothingItemsParser>(CostumeItemTypes::Accessories);
    state.fileParsersList[DataFileType::ClothingFootwear] =
        std::make_unique<ClothingItemsParser>(CostumeItemTypes::Shoes);
    state.fileParsersList[DataFileType::Missions] = std::make_unique<MissionsParser>();
    state.fileParsersList[DataFileType::CashDrops] = std::make_unique<CashDropsParser>();
    // Set last: if a step above throws on the first run, the next load starts over.
    state.isInitialized = true;
}

bool DiskDataReader::IsInitialized() { return State().isInitialized; }

BaseFileDataParser* DiskDataReader::ParserFor(DataFileType type) {
    auto& parsers = State().fileParsersList;
    const auto it = parsers.find(type);
    return it == parsers.end() ? nullptr : it->second.get();
}

std::optional<FileData> DiskDataReader::LoadFileData(DataFileType type) {
    // Has to precede the reads of the optionals below. ParserFor has no such check, which is why
    // ParseFileRecords calls it after LoadFileData.
    if (!State().isInitialized) Initialize();
    const auto path = State().dataFilesInfo->GetPath(type);
    auto titles = State().csvFormatColumns->GetColumnTitlesFor(type);
    if (!path || !titles) return std::nullopt;
    const auto text = engine::TextResources::Load(*path);
    if (!text) {
        ReportNotLoaded(Describe(*path, 0, ""), "the resource is missing");
        return std::nullopt;
    }
    CsvGrid grid = CSVReader::SplitCsvGrid(*text);
    // The grid has one spare line: 11 cells in a column mean 10 lines. Needs a grid with at least
    // one column.
    const int lineCount = static_cast<int>(grid.front().size()) - 1;
    return FileData(*path, std::move(grid), std::move(*titles), lineCount);
}

std::vector<std::shared_ptr<IParsedObject>> DiskDataReader::ParseFileRecords(DataFileType type) {
    const auto fileData = LoadFileData(type);
    BaseFileDataParser* parser = ParserFor(type);
    if (!fileData || !parser) return {};
    // Must come before parsing, because FileData closes the gap that a missing title leaves and
    // later titles would read the wrong column.
    if (const auto missing = fileData->FirstMissingTitle()) {
        ReportNotLoaded(Describe(fileData->ResourcePath(), 1, *missing), "the title is missing from the first line");
        return {};
    }
    try {
        return parser->ParseFileData(*fileData);
    } catch (const DataTableError& error) {
        ReportNotLoaded(Describe(fileData->ResourcePath(), error.Line(), error.Column()), error.what());
        return {};
    }
}
