#pragma once
// The data of one analytics event: pairs in the order the raiser added them.
// Raisers put in ints, floats and texts; std::monostate stands for a missing value.
#include <string>
#include <utility>
#include <variant>
#include <vector>

using AnalyticsValue = std::variant<std::monostate, int, float, std::string>;
using AnalyticsEventData = std::vector<std::pair<std::string, AnalyticsValue>>;
