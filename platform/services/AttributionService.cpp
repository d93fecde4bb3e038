/*
 * Logs what the game asks of the service and answers conversion requests through work posted to
 * the engine. The log and the answers that were set share one State, built on first use.
 * LoadConversionData picks the answers at once but posts their delivery; Deliver then finds the
 * receiver by name and turns the answer kind into the matching listener call. TrackEvent bypasses
 * this log and writes to the attribution sink.
 */
#include "platform/services/AttributionService.h"

#include <optional>
#include <utility>

#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/services/AnalyticsStandIns.h"
#include "platform/services/JsonLinesFile.h"

namespace engine {
namespace {

struct State {
    JsonLinesFile log{"attribution-service.jsonl"};
    // No value means no answers were set, and the default is used. An empty list is a value too,
    // and leaves a request unanswered.
    std::optional<std::vector<AttributionService::Answer>> answers;
};

State& S() {
    static State state;
    return state;
}

void Record(const nlohmann::ordered_json& line) { S().log.Append(line, "attribution call"); }

const char* MethodName(AttributionService::AnswerKind kind) {
    switch (kind) {
        case AttributionService::AnswerKind::ConversionData: return "didReceiveConversionData";
        case AttributionService::AnswerKind::ConversionDataError: return "didReceiveConversionDataWithError";
        case AttributionService::AnswerKind::AppOpenAttribution: return "onAppOpenAttribution";
        case AttributionService::AnswerKind::AppOpenAttributionFailure: return "onAppOpenAttributionFailure";
    }
    return "";
}

void Deliver(const std::string& objectName, const AttributionService::Answer& answer) {
    // Written before the lookup, so the log also shows an answer that reaches nobody.
    Record({{"call", "answer"}, {"method", MethodName(answer.kind)}, {"text", answer.text}});
    // The name is looked up at delivery, not at the request, so an object that is gone by then
    // leads to the warning below.
    SceneObject* object = SceneObject::Find(objectName);
    AttributionListener* listener = object ? object->GetComponent<AttributionListener>() : nullptr;
    if (!listener) {
        DebugLog::Warning("The attribution answer " + std::string(MethodName(answer.kind)) +
                          " found no listener on \"" + objectName + "\"");
        return;
    }
    switch (answer.kind) {
        case AttributionService::AnswerKind::ConversionData: listener->didReceiveConversionData(answer.text); break;
        case AttributionService::AnswerKind::ConversionDataError:
            listener->didReceiveConversionDataWithError(answer.text);
            break;
        case AttributionService::AnswerKind::AppOpenAttribution: listener->onAppOpenAttribution(answer.text); break;
        case AttributionService::AnswerKind::AppOpenAttributionFailure:
            listener->onAppOpenAttributionFailure(answer.text);
            break;
    }
}

}  // namespace

void AttributionService::SetAppId(const std::string& appId) { Record({{"call", "setAppId"}, {"appId", appId}}); }

void AttributionService::Start(const std::string& developerKey) {
    Record({{"call", "start"}, {"developerKey", !developerKey.empty()}});
}

void AttributionService::TrackAppLaunch() { Record({{"call", "trackAppLaunch"}}); }

void AttributionService::LoadConversionData(const std::string& callbackObjectName) {
    Record({{"call", "loadConversionData"}, {"callbackObject", callbackObjectName}});
    // Chosen and copied here, so a later SetAnswers does not change a request already posted. With
    // none set the list holds one ConversionData answer with kOrganicInstall; with two set, both
    // are delivered in list order by the same posted call.
    const std::vector<Answer> answers =
        S().answers.value_or(std::vector<Answer>{{AnswerKind::ConversionData, kOrganicInstall}});
    Engine::Get().Post([callbackObjectName, answers] {
        for (const Answer& answer : answers) Deliver(callbackObjectName, answer);
    });
}

void AttributionService::TrackEvent(const std::string& eventName, const AnalyticsParameters& texts) {
    AnalyticsStandIns::Attribution().Send(eventName, texts);
}

void AttributionService::SetAnswers(std::vector<Answer> answers) { S().answers = std::move(answers); }

std::string AttributionService::LogPath() { return S().log.Path(); }
std::vector<nlohmann::ordered_json> AttributionService::Log() { return S().log.ReadAll(); }

void AttributionService::ResetForTests() {
    S().log.Clear();
    S().log = JsonLinesFile("attribution-service.jsonl");
    // Brings back the default answer for later requests; deliveries already posted keep their own
    // copies.
    S().answers.reset();
}

}  // namespace engine
