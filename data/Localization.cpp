#include "data/Localization.h"

#include "data/CSVReader.h"
#include "platform/DebugLog.h"
#include "platform/TextResources.h"

std::unordered_map<std::string, std::string> Localization::allStrings;
bool Localization::initCalled = false;

namespace {
constexpr const char* kResourcePath = "CSVs/AllStrings-EN";

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return;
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
}  // namespace

void Localization::Init() {
    std::unordered_map<std::string, std::string> table;
    const auto text = engine::TextResources::Load(kResourcePath);
    if (!text) engine::DebugLog::Error(std::string("String table \"") + kResourcePath + "\" is missing");
    const CsvGrid grid = CSVReader::SplitCsvGrid(text.value_or(""));
    const std::size_t lines = grid.front().size();
    for (std::size_t y = 0; y < lines; ++y) {
        const auto& key = grid[0][y];
        if (!key || key->empty()) continue;
        const auto& value = grid.size() > 1 ? grid[1][y] : std::nullopt;
        if (!table.emplace(*key, value.value_or("")).second) {
            engine::DebugLog::Warning("String table: key \"" + *key + "\" on line " + std::to_string(y + 1) +
                                      " is already defined; the first text is kept");
        }
    }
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

std::string Localization::GetText(const std::string& key, const std::vector<std::string>& arguments) {
    if (allStrings.find(key) == allStrings.end()) return {};
    std::string text = GetText(key);
    const std::vector<std::string> placeholders = FindPlaceholders(text);
    for (std::size_t i = 0; i < placeholders.size() && i < arguments.size(); ++i) {
        ReplaceAll(text, placeholders[i], arguments[i]);
    }
    return text;
}
