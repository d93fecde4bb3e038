/*
 * Reads a script file whole, runs it through a ScriptDriver and turns the outcome into an exit
 * code, with messages on `err`.
 */
#include "platform/script/ScriptRun.h"

#include <fstream>

#include "platform/script/ScriptDriver.h"

namespace engine {

int ScriptRun::RunFile(const std::string& path, std::ostream& out, std::ostream& err, const std::string& tracePath) {
    std::ifstream in(path, std::ios::binary);
    // A directory opens as a stream and fails at its first read: that is an
    // unreadable script, never an empty one that passes.
    std::string text;
    char block[4096];
    // The last read usually comes up short and sets the fail state, yet its bytes count: 5000
    // bytes are appended as 4096 and then 904.
    while (in && (in.read(block, sizeof block), in.gcount() > 0))
        text.append(block, static_cast<std::size_t>(in.gcount()));
    if (!in.is_open() || in.bad()) {
        err << "cannot read script '" << path << "'\n";
        return kUnreadable;
    }
    // Declared before the driver, which is given a pointer to it, so it is destroyed after the
    // driver.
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
    std::string error = driver.RunScript(text, path);
    if (trace.is_open()) {
        // Closing flushes, so a late write error shows only now. It is tested before the script's
        // own error: a run with both returns kUnreadable.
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
