/*
 * Writes an event as one JSON object: its name, then an array with the key, type and value of each
 * parameter in the given order. Send builds the object with ToJson and appends it to the file.
 */
#include "platform/services/JsonLineAnalyticsSink.h"

#include <utility>

namespace engine {
namespace {

// std::visit picks the overload for the type held. The type is written beside the value because a
// JSON number alone does not tell int32 from int64 or float from double: an int32 of 5 gives
// "type":"int32","value":5.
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
        // The JSON library keeps floating-point numbers as double, so 0.1f is written as
        // 0.10000000149011612.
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

JsonLineAnalyticsSink::JsonLineAnalyticsSink(std::string fileName) : file(std::move(fileName)) {}

std::string JsonLineAnalyticsSink::FilePath() const { return file.Path(); }

nlohmann::ordered_json JsonLineAnalyticsSink::ToJson(const std::string& eventName,
                                                     const AnalyticsParameters& parameters) {
    nlohmann::ordered_json line;
    line["event"] = eventName;
    // Set before the loop so that an event without parameters still has "params":[].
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
    file.Append(ToJson(eventName, parameters), "event \"" + eventName + "\"");
}

std::vector<nlohmann::ordered_json> JsonLineAnalyticsSink::ReadLines() const { return file.ReadAll(); }

void JsonLineAnalyticsSink::Clear() const { file.Clear(); }

}  // namespace engine
