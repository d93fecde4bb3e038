#pragma once
// A deep link as it arrives from outside (the command line, a second launch)
// made safe to log and store: characters that are not valid UTF-8 and control
// characters (C0, DEL, C1) are dropped, and the text is cut to kMaxBytes at a
// character boundary.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class LinkText {
public:
    static constexpr std::size_t kMaxBytes = 2048;

    static std::string Sanitised(std::string_view raw);
};

}  // namespace engine
