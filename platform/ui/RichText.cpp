/*
 * Splits marked-up text into runs of one style each, in a single pass. Open colours form a stack
 * while bold and italic are depth counters, so closing an inner tag brings back the outer style,
 * and different kinds of tag may overlap. A recognised tag ends the current run; anything else is
 * copied as text.
 */
#include "platform/ui/RichText.h"

#include <cctype>
#include <cstdlib>
#include <map>

namespace engine {
namespace {

bool ParseHexColor(const std::string& hex, Color& out) {
    if (hex.size() != 7 && hex.size() != 9) return false;
    if (hex[0] != '#') return false;
    // Digits are checked first because strtol would also accept signs and blanks. "#FF8000" gives
    // 1, 128/255 (about 0.502) and 0, with alpha 1.
    for (std::size_t i = 1; i < hex.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(hex[i]))) return false;
    auto channel = [&](std::size_t at) { return std::strtol(hex.substr(at, 2).c_str(), nullptr, 16) / 255.0f; };
    out = Color(channel(1), channel(3), channel(5), hex.size() == 9 ? channel(7) : 1.0f);
    return true;
}

bool ParseColor(const std::string& value, Color& out) {
    static const std::map<std::string, Color> names = {
        {"white", Color::White()},           {"black", Color::Black()},   {"red", Color::Red()},
        {"green", Color::Green()},           {"blue", Color(0, 0, 1, 1)}, {"yellow", Color::Yellow()},
        {"grey", Color(0.5f, 0.5f, 0.5f, 1)}};
    // Names match in lower case only; a value that is not a name is tried as hex.
    auto it = names.find(value);
    if (it != names.end()) {
        out = it->second;
        return true;
    }
    return ParseHexColor(value, out);
}

bool ParseIndex(const std::string& value, int& out) {
    // At most six digits, so atoi cannot overflow an int; a sign is refused.
    if (value.empty() || value.size() > 6) return false;
    for (char c : value)
        if (c < '0' || c > '9') return false;
    out = std::atoi(value.c_str());
    return true;
}

}  // namespace

std::vector<TextRun> RichText::Parse(const std::string& text) {
    std::vector<TextRun> runs;
    std::vector<Color> colors;
    int bold = 0, italic = 0;
    TextRun current;
    auto style = [&](TextRun& r) {
        r.hasColor = !colors.empty();
        if (r.hasColor) r.color = colors.back();
        r.bold = bold > 0;
        r.italic = italic > 0;
    };
    auto flush = [&] {
        // Runs without text are dropped, so adjacent tags leave no empty run between them.
        if (!current.text.empty()) runs.push_back(current);
        current = TextRun{};
        style(current);
    };
    style(current);
    std::size_t i = 0;
    while (i < text.size()) {
        // A "<" with no ">" after it is plain text.
        std::size_t close = text[i] == '<' ? text.find('>', i) : std::string::npos;
        if (close != std::string::npos) {
            std::string tag = text.substr(i + 1, close - i - 1);
            Color c;
            int index = 0;
            bool known = true;
            if (tag.rfind("color=", 0) == 0 && ParseColor(tag.substr(6), c)) {
                flush();
                colors.push_back(c);
            } else if (tag == "/color" && !colors.empty()) {
                flush();
                colors.pop_back();
            } else if (tag == "b" || tag == "i") {
                flush();
                ++(tag == "b" ? bold : italic);
            } else if ((tag == "/b" && bold > 0) || (tag == "/i" && italic > 0)) {
                flush();
                --(tag == "/b" ? bold : italic);
            } else if (tag.rfind("sprite=", 0) == 0 && ParseIndex(tag.substr(7), index)) {
                // The icon becomes a run of its own in the current style, with empty text, which
                // is why Strip loses it.
                flush();
                TextRun icon;
                style(icon);
                icon.sprite = index;
                runs.push_back(icon);
            } else {
                known = false;
            }
            if (known) {
                // flush styled the new run before the tag changed the stack or the counters, so it
                // is styled again here.
                style(current);
                i = close + 1;
                continue;
            }
        }
        // For an unknown tag only the "<" is copied and scanning goes on right behind it, so in
        // "<x<b>" the inner "<b>" still counts.
        current.text += text[i];
        ++i;
    }
    flush();
    return runs;
}

// Built on Parse, so both agree on what is a tag; an unclosed style does no harm to the text.
std::string RichText::Strip(const std::string& text) {
    std::string plain;
    for (const TextRun& r : Parse(text)) plain += r.text;
    return plain;
}

}  // namespace engine
