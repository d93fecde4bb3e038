/*
 * Starts the attribution service and passes its answers on as analytics events. OnStart sets the
 * app id and key, reports the launch and requests the conversion data; the answers arrive later in
 * the listener methods. Successful answers are logged and raised through AnalyticsManager, which
 * in turn can send them back out through TrackRichEvent.
 */
#include "services/AppFlyerInitializer.h"

#include "platform/DebugLog.h"
#include "platform/SceneObject.h"
#include "platform/Screen.h"
#include "platform/Settings.h"
#include "services/AnalyticsManager.h"
#include "services/CustomAnalyticsEvent.h"

using engine::AttributionService;

void AppFlyerInitializer::OnStart() {
    engine::Application::runInBackground = true;
    engine::Screen::orientation = engine::ScreenOrientation::Portrait;
    engine::SceneObject::DontDestroyOnLoad(&sceneObject());
    AttributionService::SetAppId(engine::Settings::Get("attributionAppId"));
    AttributionService::Start(engine::Settings::Get("attributionDeveloperKey"));
    AttributionService::TrackAppLaunch();
    // Answers are addressed by object name, so the scene object carrying this component must keep
    // the name in kCallbackObject.
    AttributionService::LoadConversionData(kCallbackObject);
}

void AppFlyerInitializer::TrackRichEvent(const std::string& name, const engine::AnalyticsParameters& richEventData) {
    AttributionService::TrackEvent(name, richEventData);
}

void AppFlyerInitializer::didReceiveConversionData(const std::string& conversionData) {
    engine::DebugLog::Info(conversionData);
    // Without an analytics manager the answer is only written to the log. The text goes out whole,
    // unparsed, under one key.
    if (AnalyticsManager::instance)
        AnalyticsManager::instance->LogCustomEvent(ToString(CustomAnalyticsEvent::appsflyer_conversion_data),
                                                   {{"data", conversionData}});
}

void AppFlyerInitializer::onAppOpenAttribution(const std::string& validateResult) {
    engine::DebugLog::Info(validateResult);
    if (AnalyticsManager::instance)
        AnalyticsManager::instance->LogCustomEvent(ToString(CustomAnalyticsEvent::appsflyer_attribution),
                                                   {{"url", validateResult}});
}

// Failures end in the log; no analytics event is raised for them.
void AppFlyerInitializer::didReceiveConversionDataWithError(const std::string& error) { engine::DebugLog::Info(error); }

void AppFlyerInitializer::onAppOpenAttributionFailure(const std::string& error) { engine::DebugLog::Info(error); }
