#pragma once
// The mobile analytics service's calls beyond its events (which go to the
// "analytics-mobile.jsonl" sink of AnalyticsStandIns): the collection switch
// and user properties, appended as JSON lines to
// "analytics-mobile-properties.jsonl" in the data directory:
//   {"call":"setAnalyticsCollectionEnabled","enabled":true}
//   {"call":"setUserProperty","name":"DeepLink","value":"..."}
// Main loop only.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class MobileAnalyticsService {
public:
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static void SetUserProperty(const std::string& name, const std::string& value);

    static std::string LogPath();
    static std::vector<nlohmann::ordered_json> Log();
    static void ResetForTests();
};

}  // namespace engine
