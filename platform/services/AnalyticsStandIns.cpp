/*
 * Each sink is a function-local static, built on its first use and shared by later callers.
 * ClearAll goes through the accessors, so it also builds a sink that was not used before.
 */
#include "platform/services/AnalyticsStandIns.h"

namespace engine {

JsonLineAnalyticsSink& AnalyticsStandIns::EngineAnalytics() {
    static JsonLineAnalyticsSink sink("analytics-engine.jsonl");
    return sink;
}

JsonLineAnalyticsSink& AnalyticsStandIns::MobileAnalytics() {
    static JsonLineAnalyticsSink sink("analytics-mobile.jsonl");
    return sink;
}

JsonLineAnalyticsSink& AnalyticsStandIns::Attribution() {
    static JsonLineAnalyticsSink sink("analytics-attribution.jsonl");
    return sink;
}

void AnalyticsStandIns::ClearAll() {
    EngineAnalytics().Clear();
    MobileAnalytics().Clear();
    Attribution().Clear();
}

}  // namespace engine
