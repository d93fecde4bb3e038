#pragma once
// The markup texts may carry: <color=#RRGGBB>, <color=#RRGGBBAA> or
// <color=name> ... </color> (names: white, black, red, green, blue, yellow,
// grey), <b> ... </b>, <i> ... </i>, and <sprite=N>, the N-th icon of the
// text's sprite set. Anything else that looks like a tag is shown as it
// stands. Line breaks are "\n" characters inside the runs.
#include <string>
#include <vector>

#include "platform/Color.h"

namespace engine {

struct TextRun {
    std::string text;  // empty for an icon
    int sprite = -1;   // icon index, or -1
    bool hasColor = false;
    Color color;  // when hasColor; otherwise the widget's colour
    bool bold = false;
    bool italic = false;
};

class RichText {
public:
    static std::vector<TextRun> Parse(const std::string& text);
    // The text with every recognised tag removed (icons too).
    static std::string Strip(const std::string& text);
};

}  // namespace engine
