#pragma once
// Local stand-in for the install-attribution service. Its set-up calls are
// appended to "attribution-service.jsonl" in the data directory (the
// developer key itself is never written, only whether one was given); its
// event tracking goes to the attribution analytics file
// ("analytics-attribution.jsonl", see AnalyticsStandIns). The conversion
// data asked for is answered a frame later on the main loop, to the live
// object of the callback name, through its AttributionListener component:
// by default with an organic install, or with the answer a test set.
//   {"call":"setAppId","appId":"..."}  {"call":"start","developerKey":true}
//   {"call":"trackAppLaunch"}  {"call":"loadConversionData","callbackObject":"StartUp"}
//   {"call":"answer","method":"didReceiveConversionData","text":"..."}
// Main loop only.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/AnalyticsSink.h"

namespace engine {

// The answers of the service, each with one text.
class AttributionListener {
public:
    virtual ~AttributionListener() = default;
    virtual void didReceiveConversionData(const std::string& conversionData) = 0;
    virtual void didReceiveConversionDataWithError(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& validateResult) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

class AttributionService {
public:
    enum class AnswerKind { ConversionData, ConversionDataError, AppOpenAttribution, AppOpenAttributionFailure };
    struct Answer {
        AnswerKind kind = AnswerKind::ConversionData;
        std::string text;
    };
    // What the stand-in answers when no other answer was set.
    static constexpr const char* kOrganicInstall = R"({"af_status":"Organic","is_first_launch":"false"})";

    static void SetAppId(const std::string& appId);
    static void Start(const std::string& developerKey);
    static void TrackAppLaunch();
    static void LoadConversionData(const std::string& callbackObjectName);
    static void TrackEvent(const std::string& eventName, const AnalyticsParameters& texts);

    // Stand-in settings and what it was told.
    static void SetAnswers(std::vector<Answer> answers);
    static std::string LogPath();
    static std::vector<nlohmann::ordered_json> Log();
    static void ResetForTests();
};

}  // namespace engine
