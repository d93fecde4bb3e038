/*
 * Loads the string table into a map and answers text lookups from it. Init builds a new map,
 * gathers the faults of the lines and swaps the map in at the end. GetText works on a copy of the
 * stored text, turning the line feed marks and then the placeholders into their final form.
 */
#include "data/Localization.h"

#include "data/CSVReader.h"
#include "platform/DebugLog.h"
#include "platform/TextResources.h"

std::unordered_map<std::string, std::string> Localization::allStrings;
bool Localization::initCalled = false;

namespace {
constexpr const char* kResourcePath = "CSVs/AllStrings-EN";

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // An empty pattern matches at every position, so the loop below would never end.
    if (from.empty()) return;
    // The search resumes behind the inserted text, so a replacement that contains the pattern is
    // not replaced again.
    for (std::size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size())) {
        text.replace(pos, from.size(), to);
    }
}

// Each placeholder runs from an opening bracket to the next closing bracket on
// the same line; the list is taken before anything is replaced.
std::vector<std::string> FindPlaceholders(const std::string& text) {
    std::vector<std::string> found;
    std::size_t pos = 0;
    while ((pos = text.find('[', pos)) != std::string::npos) {
        // Stopping at a line feed as well keeps an unclosed bracket from swallowing the next line:
        // in "[a", line feed, "[b]" only "[b]" is found.
        const std::size_t close = text.find_first_of("]\n", pos + 1);
        if (close != std::string::npos && text[close] == ']') {
            found.push_back(text.substr(pos, close - pos + 1));
            pos = close + 1;
        } else {
            ++pos;
        }
    }
    return found;
}

// One kind of fault found on some lines: logged once, naming the first line.
struct LineFaults {
    int first = 0;
    int count = 0;
    void Add(int line) {
        if (count++ == 0) first = line;
    }
    void Report(const std::string& where, const std::string& what) const {
        if (count == 0) return;
        std::string message = where + ", line " + std::to_string(first) + ": " + what;
        if (count > 1) message += " (and on " + std::to_string(count - 1) + " more lines)";
        engine::DebugLog::Warning(message);
    }
};
}  // namespace

void Localization::Init() {
    std::unordered_map<std::string, std::string> table;
    const std::string where = std::string("String table \"") + kResourcePath + "\"";
    const auto text = engine::TextResources::Load(kResourcePath);
    if (!text) engine::DebugLog::Error(where + " is missing");
    // A missing resource is read as empty text, so Init still completes with an empty table. The
    // next line relies on the grid having at least one column.
    const CsvGrid grid = CSVReader::SplitCsvGrid(text.value_or(""));
    const std::size_t lines = grid.front().size();
    LineFaults withoutText;
    for (std::size_t y = 0; y < lines; ++y) {
        const auto& key = grid[0][y];
        if (!key || key->empty()) continue;
        // The grid is indexed by column, then line, so column 1 must be as long as column 0.
        const auto& value = grid.size() > 1 ? grid[1][y] : std::nullopt;
        if (!value) withoutText.Add(static_cast<int>(y) + 1);
        // emplace leaves an existing key alone, which is what keeps the first text, even an empty
        // one.
        if (!table.emplace(*key, value.value_or("")).second) {
            engine::DebugLog::Warning(where + ": key \"" + *key + "\" on line " + std::to_string(y + 1) +
                                      " is already defined; the first text is kept");
        }
    }
    // Checked only for a loaded file, since a missing one was logged above.
    if (text && table.empty()) engine::DebugLog::Error(where + " holds no text: every text reads as empty");
    LineFaults unclosedQuotes;
    if (text) {
        for (int line : CSVReader::LinesWithUnclosedQuotes(*text)) unclosedQuotes.Add(line);
    }
    unclosedQuotes.Report(where, "a double quote opens a text and is never closed; the quote is read as text");
    withoutText.Report(where, "a key without a text (no comma after it); its text reads as empty");
    allStrings = std::move(table);
    initCalled = true;
}

bool Localization::GetInitCalled() { return initCalled; }

std::string Localization::GetText(const std::string& key) {
    const auto it = allStrings.find(key);
    if (it == allStrings.end()) return {};
    std::string text = it->second;
    ReplaceAll(text, "##", "\n");
    return text;
}

// Line feeds are put in first, so a "##" inside an argument stays as it is, while a "##" between
// brackets splits that placeholder and leaves it unfilled.
std::string Localization::GetText(const std::string& key, const std::vector<std::string>& arguments) {
    if (allStrings.find(key) == allStrings.end()) return {};
    std::string text = GetText(key);
    // Taken once, before filling, so brackets brought in by an argument do not become placeholders
    // of their own.
    const std::vector<std::string> placeholders = FindPlaceholders(text);
    for (std::size_t i = 0; i < placeholders.size() && i < arguments.size(); ++i) {
        ReplaceAll(text, placeholders[i], arguments[i]);
    }
    return text;
}
