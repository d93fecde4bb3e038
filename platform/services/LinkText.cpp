/*
 * Walks the text one character at a time: CharacterLength checks and measures the next one,
 * IsControl judges it, and Sanitised copies it or leaves it out.
 */
#include "platform/services/LinkText.h"

#include <algorithm>

namespace engine {
namespace {

// The length of the UTF-8 character at the start of `text`, or 0 when it is not one.
std::size_t CharacterLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t code = 0;
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2, code = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3, code = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4, code = lead & 0x07;
    else return 0;
    if (text.size() < length) return 0;
    // E2 82 AC gives 0x02, then 0x82, then 0x20AC, which is not below 0x800 and so has length 3;
    // E0 80 80 gives 0 and is refused.
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return 0;
        code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past the last code point are not characters.
    const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (code < smallest || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return 0;
    return length;
}

bool IsControl(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) return lead < 0x20 || lead == 0x7F;
    // U+0080 to U+009F
    return character.size() == 2 && lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
}

}  // namespace

std::string LinkText::Sanitised(std::string_view raw) {
    std::string clean;
    clean.reserve(std::min(raw.size(), kMaxBytes));
    while (!raw.empty()) {
        const std::size_t length = CharacterLength(raw);
        if (length == 0) {
            // Just one byte goes, so a good character right after a broken lead survives: E2 41
            // keeps the 41.
            raw.remove_prefix(1);
            continue;
        }
        const std::string_view character = raw.substr(0, length);
        raw.remove_prefix(length);
        if (IsControl(character)) continue;
        // Stops rather than skips: at 2047 bytes a three-byte character ends the text, where going
        // on could append a later, shorter one and leave a gap.
        if (clean.size() + length > kMaxBytes) break;
        clean.append(character);
    }
    return clean;
}

}  // namespace engine
