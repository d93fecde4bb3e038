#pragma once
// The client interface of an outside analytics service. A sink receives one
// event at a time: its name and its parameters in the order they were built.
// Calls come from the main loop; a sink reports nothing back.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// A parameter value as a service takes it; std::monostate is a missing value.
using AnalyticsParameterValue = std::variant<std::monostate, std::int32_t, std::int64_t, float, double, std::string>;

struct AnalyticsParameter {
    std::string key;
    AnalyticsParameterValue value;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void Send(const std::string& eventName, const AnalyticsParameters& parameters) = 0;
};

}  // namespace engine
