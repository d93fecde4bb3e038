/*
 * Keeps no stream open between calls: each append, read or removal builds the path afresh and
 * works on the file by itself, so a changed data directory takes effect at the next call.
 */
#include "platform/services/JsonLinesFile.h"

#include <filesystem>
#include <fstream>
#include <utility>

#include "platform/DebugLog.h"
#include "platform/PersistentData.h"

namespace engine {

JsonLinesFile::JsonLinesFile(std::string fileName) : fileName(std::move(fileName)) {}

std::string JsonLinesFile::Path() const { return PersistentData::Path() + "/" + fileName; }

bool JsonLinesFile::Append(const nlohmann::ordered_json& line, const std::string& what) {
    // An indent of -1 keeps the object on one line, which ReadAll relies on; the replace handler
    // keeps dump from throwing on bad UTF-8.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::string reason;
    if (PersistentData::AppendLine(Path(), text, reason)) return true;
    if (!lossLogged) {
        lossLogged = true;
        DebugLog::Warning("Cannot append to " + Path() + " (" + reason + "); " + what +
                          " and any later line that cannot be written are lost");
    }
    return false;
}

std::vector<nlohmann::ordered_json> JsonLinesFile::ReadAll() const {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(Path());
    std::string text;
    while (std::getline(in, text)) {
        // Without exceptions, a broken line comes back as discarded.
        auto parsed = nlohmann::ordered_json::parse(text, nullptr, false);
        if (!parsed.is_discarded()) lines.push_back(std::move(parsed));
    }
    return lines;
}

void JsonLinesFile::Clear() const {
    std::error_code ec;
    std::filesystem::remove(Path(), ec);
}

}  // namespace engine
