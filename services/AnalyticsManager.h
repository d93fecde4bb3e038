#pragma once
// The analytics entry point. Every raiser calls
//   if (AnalyticsManager::instance) AnalyticsManager::instance->LogCustomEvent(name, data);
// with the name of a CustomAnalyticsEvent value and a new dictionary. Each event
// goes at once to the three services (engine analytics, mobile analytics,
// install attribution), each in the value types it takes, and is remembered
// as the last event. Main loop only.
// A component on a persistent object of the first scene: the first one
// becomes `instance`; a later copy destroys its own object.
#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/services/AnalyticsSink.h"
#include "services/AnalyticsEventData.h"

class AppFlyerInitializer;

class AnalyticsManager : public engine::Component {
public:
    static AnalyticsManager* instance;

    AnalyticsManager();
    ~AnalyticsManager() override;
    AnalyticsManager(const AnalyticsManager&) = delete;
    AnalyticsManager& operator=(const AnalyticsManager&) = delete;

    void LogCustomEvent(const std::string& eventName, AnalyticsEventData eventData);
    // At quit: resends the last event as "last_event_before_quit"; nothing before the first event.
    void LogLastEventBeforeQuit();

    // The conversions for the mobile analytics and the attribution services.
    static engine::AnalyticsParameters ToEngineParameters(const AnalyticsEventData& eventData);
    static engine::AnalyticsParameters ToMobileParameters(const AnalyticsEventData& eventData);
    static engine::AnalyticsParameters ToAttributionTexts(const AnalyticsEventData& eventData);
    static std::string ToAttributionText(const AnalyticsValue& value);

    const std::optional<std::string>& LastEventLogged() const { return lastEventLogged; }
    const std::optional<AnalyticsEventData>& LastEventData() const { return lastEventData; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::optional<std::string> lastEventLogged;
    std::optional<AnalyticsEventData> lastEventData;
    engine::AnalyticsSink* engineAnalytics;
    engine::AnalyticsSink* mobileAnalytics;
    // The attribution component of the first scene, found by type at creation;
    // without one, events go to the attribution stand-in directly.
    engine::Ref<AppFlyerInitializer> appFlyerInstance;
    engine::AnalyticsSink* attribution;
};
