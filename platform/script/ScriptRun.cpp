#include "platform/script/ScriptRun.h"

#include <fstream>
#include <sstream>

#include "platform/script/ScriptDriver.h"

namespace engine {

int ScriptRun::RunFile(const std::string& path, std::ostream& out, std::ostream& err) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        err << "cannot read script '" << path << "'\n";
        return kUnreadable;
    }
    std::ostringstream text;
    text << in.rdbuf();
    ScriptDriver driver(out);
    std::string error = driver.RunScript(text.str(), path);
    if (!error.empty()) {
        err << error << "\n";
        return kFailed;
    }
    return kPassed;
}

}  // namespace engine
