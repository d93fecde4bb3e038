/*
 * Converts between long long values and comma-grouped decimal text. Both directions work on an
 * unsigned magnitude and handle the sign apart, so the lowest long long can be written without
 * signed overflow.
 */
#include "platform/ui/NumberFormat.h"

#include <limits>

namespace engine {

std::string FormatThousands(long long value) {
    unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before a digit when the digits left, this one included, are a multiple of
        // three: in 1234567 that holds at i = 1 (six left) and i = 4 (three left).
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

std::string FormatThousandsOrEmpty(long long value) { return value == 0 ? std::string() : FormatThousands(value); }

bool ParseThousands(const std::string& text, long long* out) {
    std::size_t b = text.find_first_not_of(" \t");
    std::size_t e = text.find_last_not_of(" \t");
    if (b == std::string::npos) return false;
    bool negative = text[b] == '-';
    if (negative) ++b;
    unsigned long long value = 0;
    bool digit = false, lastComma = false;
    const unsigned long long limit =
        static_cast<unsigned long long>(std::numeric_limits<long long>::max()) + (negative ? 1 : 0);
    for (std::size_t i = b; i <= e && i < text.size(); ++i) {
        char c = text[i];
        if (c == ',') {
            // A comma needs a digit before it and another after it, but group lengths are not
            // checked: "12,34" reads as 1234.
            if (!digit || lastComma) return false;
            lastComma = true;
            continue;
        }
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<unsigned long long>(c - '0');
        if (value > limit) return false;
        digit = true;
        lastComma = false;
    }
    if (!digit || lastComma) return false;
    if (out) *out = negative ? static_cast<long long>(0ULL - value) : static_cast<long long>(value);
    return true;
}

}  // namespace engine
