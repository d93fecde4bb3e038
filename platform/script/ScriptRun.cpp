#include "platform/script/ScriptRun.h"

#include <fstream>
#include <sstream>

#include "platform/script/ScriptDriver.h"

namespace engine {

int ScriptRun::RunFile(const std::string& path, std::ostream& out, std::ostream& err, const std::string& tracePath) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        err << "cannot read script '" << path << "'\n";
        return kUnreadable;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::ofstream trace;
    if (!tracePath.empty()) {
        trace.open(tracePath, std::ios::binary | std::ios::trunc);
        if (!trace) {
            err << "cannot write trace '" << tracePath << "'\n";
            return kUnreadable;
        }
    }
    ScriptDriver driver(out);
    if (trace.is_open()) driver.SetTraceOutput(&trace);
    std::string error = driver.RunScript(text.str(), path);
    if (trace.is_open()) {
        trace.close();
        if (!trace) {
            err << "the trace '" << tracePath << "' could not be written in full\n";
            return kUnreadable;
        }
    }
    if (!error.empty()) {
        err << error << "\n";
        return kFailed;
    }
    return kPassed;
}

}  // namespace engine
