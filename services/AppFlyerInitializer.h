#pragma once
// Starts the install-attribution service at launch, reports the launch, asks
// for the install's conversion data and turns the service's answers into
// analytics events; it is also the attribution sink of LogCustomEvent
// (TrackRichEvent). At its start it asks for portrait orientation and for
// the game to keep running in the background. A component on the first
// scene's object "StartUp", to which the service addresses its answers; it
// survives scene loads, and the first scene holds exactly one. Main loop only.
#include <string>

#include "platform/Component.h"
#include "platform/services/AnalyticsSink.h"
#include "platform/services/AttributionService.h"

class AppFlyerInitializer : public engine::Component, public engine::AnalyticsSink, public engine::AttributionListener {
public:
    // The object the service answers to.
    static constexpr const char* kCallbackObject = "StartUp";

    // Hands an event with its text values to the service's event tracking.
    void TrackRichEvent(const std::string& name, const engine::AnalyticsParameters& richEventData);
    void Send(const std::string& eventName, const engine::AnalyticsParameters& parameters) override {
        TrackRichEvent(eventName, parameters);
    }

    void didReceiveConversionData(const std::string& conversionData) override;
    void didReceiveConversionDataWithError(const std::string& error) override;
    void onAppOpenAttribution(const std::string& validateResult) override;
    void onAppOpenAttributionFailure(const std::string& error) override;

protected:
    void OnStart() override;
};
