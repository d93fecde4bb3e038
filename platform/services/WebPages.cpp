#include "platform/services/WebPages.h"

#include "platform/DebugLog.h"

namespace engine {
namespace {
std::vector<std::string>& OpenedList() {
    static std::vector<std::string> opened;
    return opened;
}
}  // namespace

void WebPages::Open(const std::string& url) {
    DebugLog::Info("Open web page: " + url);
    OpenedList().push_back(url);
}
const std::vector<std::string>& WebPages::Opened() { return OpenedList(); }
void WebPages::ResetForTests() { OpenedList().clear(); }

}  // namespace engine
