#pragma once
// Local stand-in for an outside analytics service: every event received is
// appended as one JSON line to a file of its own in the persistent data
// directory, so that a person or a test sees exactly what the service got
// (an event that cannot be appended, on a full disk, is logged once per sink):
//   {"event":"<name>","params":[{"key":"<k>","type":"int32|int64|float|double|text|none","value":<v>},...]}
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/AnalyticsSink.h"
#include "platform/services/JsonLinesFile.h"

namespace engine {

class JsonLineAnalyticsSink : public AnalyticsSink {
public:
    // fileName is relative to the data directory, which is looked up at each event.
    explicit JsonLineAnalyticsSink(std::string fileName);

    void Send(const std::string& eventName, const AnalyticsParameters& parameters) override;

    // The absolute path of the file in the current data directory.
    std::string FilePath() const;
    // Every line written so far, parsed; lines that do not parse are skipped.
    std::vector<nlohmann::ordered_json> ReadLines() const;
    // Removes the file (a fresh start for tests and tools).
    void Clear() const;

    static nlohmann::ordered_json ToJson(const std::string& eventName, const AnalyticsParameters& parameters);

private:
    JsonLinesFile file;
};

}  // namespace engine
