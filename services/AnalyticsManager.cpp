/*
 * Sends each analytics event to three services and keeps the latest one for a final report at
 * quit. LogCustomEvent converts the same pairs once per service, since each takes different value
 * types, and then stores the name and data. LogLastEventBeforeQuit wraps that stored event in a
 * new one and sends it down the same path. OnCreate must have run before raisers can reach the
 * object through the static instance.
 */
#include "services/AnalyticsManager.h"

#include <cstdio>
#include <type_traits>
#include <utility>

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/services/AnalyticsStandIns.h"
#include "services/AppFlyerInitializer.h"

AnalyticsManager* AnalyticsManager::instance = nullptr;

AnalyticsManager::AnalyticsManager()
    : engineAnalytics(&engine::AnalyticsStandIns::EngineAnalytics()),
      mobileAnalytics(&engine::AnalyticsStandIns::MobileAnalytics()),
      attribution(&engine::AnalyticsStandIns::Attribution()) {}

// Clears the pointer only if it is this object's, so destroying a surplus copy leaves the working
// instance in place.
AnalyticsManager::~AnalyticsManager() {
    if (instance == this) instance = nullptr;
}

void AnalyticsManager::OnCreate() {
    engine::SceneObject::DontDestroyOnLoad(&sceneObject());
    if (instance && instance != this) {
        // The copy leaves before it takes over instance or looks up the attribution component.
        engine::SceneObject::Destroy(&sceneObject());
        return;
    }
    instance = this;
    appFlyerInstance.Reset(engine::Engine::Get().FindObjectOfType<AppFlyerInitializer>(true));
}

void AnalyticsManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

namespace {

// Keeps the order and keys of the pairs and changes only the values, through the given function.
template <typename Convert>
engine::AnalyticsParameters ConvertEach(const AnalyticsEventData& eventData, Convert convert) {
    engine::AnalyticsParameters parameters;
    parameters.reserve(eventData.size());
    for (const auto& [key, value] : eventData) parameters.push_back({key, convert(value)});
    return parameters;
}

}  // namespace

engine::AnalyticsParameters AnalyticsManager::ToEngineParameters(const AnalyticsEventData& eventData) {
    return ConvertEach(eventData, [](const AnalyticsValue& value) {
        return std::visit(
            [](const auto& v) -> engine::AnalyticsParameterValue {
                // Only int needs a fixed-width type here; floats, texts and the missing value pass
                // through as they are.
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, int>) return static_cast<std::int32_t>(v);
                else return v;
            },
            value);
    });
}

engine::AnalyticsParameters AnalyticsManager::ToMobileParameters(const AnalyticsEventData& eventData) {
    return ConvertEach(eventData, [](const AnalyticsValue& value) {
        return std::visit(
            [](const auto& v) -> engine::AnalyticsParameterValue {
                using T = std::decay_t<decltype(v)>;
                // This service gets the wide types: int becomes 64-bit and float becomes double.
                if constexpr (std::is_same_v<T, int>) return static_cast<std::int64_t>(v);
                else if constexpr (std::is_same_v<T, float>) return static_cast<double>(v);
                else return v;
            },
            value);
    });
}

std::string AnalyticsManager::ToAttributionText(const AnalyticsValue& value) {
    if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) {
        char buffer[32];
        // Seven significant digits hide the noise of widening a float: 0.1f gives "0.1", not
        // "0.10000000149". Large values turn to exponent form, so 12345678 gives "1.234568e+07".
        // The longest results fit well within 32 characters.
        std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(*f));
        return buffer;
    }
    if (const std::string* s = std::get_if<std::string>(&value)) return *s;
    return "no-value";
}

engine::AnalyticsParameters AnalyticsManager::ToAttributionTexts(const AnalyticsEventData& eventData) {
    return ConvertEach(eventData, [](const AnalyticsValue& value) {
        return engine::AnalyticsParameterValue(ToAttributionText(value));
    });
}

void AnalyticsManager::LogCustomEvent(const std::string& eventName, AnalyticsEventData eventData) {
    engineAnalytics->Send(eventName, ToEngineParameters(eventData));
    mobileAnalytics->Send(eventName, ToMobileParameters(eventData));
    // Exactly one of the two branches runs, so the attribution service gets each event once.
    if (AppFlyerInitializer* appFlyer = appFlyerInstance.Get())
        appFlyer->TrackRichEvent(eventName, ToAttributionTexts(eventData));
    else attribution->Send(eventName, ToAttributionTexts(eventData));
    lastEventLogged = eventName;
    // Moved last, because the three conversions above still read the data.
    lastEventData = std::move(eventData);
}

// After ad_viewed with location PTC, this sends last_event_name = ad_viewed followed by location =
// PTC. The sent event then becomes the last event itself, so a second call would report
// last_event_before_quit as the name.
void AnalyticsManager::LogLastEventBeforeQuit() {
    if (!lastEventLogged) return;
    AnalyticsEventData data;
    data.emplace_back("last_event_name", *lastEventLogged);
    if (lastEventData) {
        for (const auto& pair : *lastEventData) {
            // A dictionary holds each key once; the wrapper's own key comes first.
            if (pair.first == "last_event_name") continue;
            data.push_back(pair);
        }
    }
    LogCustomEvent("last_event_before_quit", std::move(data));
}
