#include "platform/services/JsonLineAnalyticsSink.h"

#include <filesystem>
#include <fstream>
#include <utility>

#include "platform/DebugLog.h"
#include "platform/PersistentData.h"

namespace engine {
namespace {

struct ParameterToJson {
    nlohmann::ordered_json& out;
    void operator()(std::monostate) const {
        out["type"] = "none";
        out["value"] = nullptr;
    }
    void operator()(std::int32_t v) const {
        out["type"] = "int32";
        out["value"] = v;
    }
    void operator()(std::int64_t v) const {
        out["type"] = "int64";
        out["value"] = v;
    }
    void operator()(float v) const {
        out["type"] = "float";
        out["value"] = v;
    }
    void operator()(double v) const {
        out["type"] = "double";
        out["value"] = v;
    }
    void operator()(const std::string& v) const {
        out["type"] = "text";
        out["value"] = v;
    }
};

}  // namespace

JsonLineAnalyticsSink::JsonLineAnalyticsSink(std::string fileName) : fileName(std::move(fileName)) {}

std::string JsonLineAnalyticsSink::FilePath() const { return PersistentData::Path() + "/" + fileName; }

nlohmann::ordered_json JsonLineAnalyticsSink::ToJson(const std::string& eventName,
                                                     const AnalyticsParameters& parameters) {
    nlohmann::ordered_json line;
    line["event"] = eventName;
    line["params"] = nlohmann::ordered_json::array();
    for (const AnalyticsParameter& parameter : parameters) {
        nlohmann::ordered_json entry;
        entry["key"] = parameter.key;
        std::visit(ParameterToJson{entry}, parameter.value);
        line["params"].push_back(std::move(entry));
    }
    return line;
}

void JsonLineAnalyticsSink::Send(const std::string& eventName, const AnalyticsParameters& parameters) {
    std::string text;
    try {
        text = ToJson(eventName, parameters).dump();
    } catch (const nlohmann::json::exception&) {
        // Invalid UTF-8 in a text: keep the event, replace the bad bytes.
        text = ToJson(eventName, parameters).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    std::string reason;
    if (!PersistentData::AppendLine(FilePath(), text, reason) && !lossLogged) {
        lossLogged = true;
        DebugLog::Warning("Analytics stand-in cannot append to " + FilePath() + " (" + reason + "); event \"" +
                          eventName + "\" and any later event it cannot write are lost");
    }
}

std::vector<nlohmann::ordered_json> JsonLineAnalyticsSink::ReadLines() const {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(FilePath());
    std::string line;
    while (std::getline(in, line)) {
        auto parsed = nlohmann::ordered_json::parse(line, nullptr, false);
        if (!parsed.is_discarded()) lines.push_back(std::move(parsed));
    }
    return lines;
}

void JsonLineAnalyticsSink::Clear() const {
    std::error_code ec;
    std::filesystem::remove(FilePath(), ec);
}

}  // namespace engine
