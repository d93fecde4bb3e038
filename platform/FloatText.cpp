#include "platform/FloatText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {
constexpr long kMaxPlainDigits = 16;
}

std::string ShortestFloatText(float value) {
    if (std::isnan(value) || std::isinf(value)) return "0";  // JSON has no such numbers
    if (value == 0.0f) return "0";                           // also folds -0
    // Plain digits read best ("1000000", "0.0001"); far from 1 the exponent form is shorter.
    char buffer[64];
    auto fixed = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (fixed.ec == std::errc() && fixed.ptr - buffer <= kMaxPlainDigits) return std::string(buffer, fixed.ptr);
    auto general = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, general.ptr);
}

double ShortestFloatAsDouble(float value) {
    if (std::isnan(value) || std::isinf(value)) return static_cast<double>(value);
    return std::strtod(ShortestFloatText(value).c_str(), nullptr);
}

}  // namespace engine
