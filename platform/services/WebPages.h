#pragma once
// Local stand-in for opening a web page in the browser: the address is logged
// and remembered, nothing is opened. Main loop only.
#include <string>
#include <vector>

namespace engine {

class WebPages {
public:
    static void Open(const std::string& url);
    static const std::vector<std::string>& Opened();
    static void ResetForTests();
};

}  // namespace engine
