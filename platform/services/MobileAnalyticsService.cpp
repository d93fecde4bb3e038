/*
 * Appends each analytics call as one JSON object to a log file; writing, reading back and clearing
 * go through a single JsonLinesFile, built on first use.
 */
#include "platform/services/MobileAnalyticsService.h"

#include "platform/services/JsonLinesFile.h"

namespace engine {
namespace {
JsonLinesFile& File() {
    static JsonLinesFile file("analytics-mobile-properties.jsonl");
    return file;
}
}  // namespace

void MobileAnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) {
    File().Append({{"call", "setAnalyticsCollectionEnabled"}, {"enabled", enabled}}, "collection switch");
}

void MobileAnalyticsService::SetUserProperty(const std::string& name, const std::string& value) {
    File().Append({{"call", "setUserProperty"}, {"name", name}, {"value", value}}, "user property \"" + name + "\"");
}

std::string MobileAnalyticsService::LogPath() { return File().Path(); }
std::vector<nlohmann::ordered_json> MobileAnalyticsService::Log() { return File().ReadAll(); }

void MobileAnalyticsService::ResetForTests() {
    File().Clear();
    // Assigning a newly built object drops any state the old one held; File() still returns the
    // same static, so references to it stay valid.
    File() = JsonLinesFile("analytics-mobile-properties.jsonl");
}

}  // namespace engine
