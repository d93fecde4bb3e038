#pragma once
// The process-wide local stand-ins of the three analytics services. Each
// writes to its own file in the data directory:
//   engine analytics    -> analytics-engine.jsonl
//   mobile analytics    -> analytics-mobile.jsonl
//   install attribution -> analytics-attribution.jsonl
#include "platform/services/JsonLineAnalyticsSink.h"

namespace engine {

class AnalyticsStandIns {
public:
    static JsonLineAnalyticsSink& EngineAnalytics();
    static JsonLineAnalyticsSink& MobileAnalytics();
    static JsonLineAnalyticsSink& Attribution();
    // Removes the three files.
    static void ClearAll();
};

}  // namespace engine
