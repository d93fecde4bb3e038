#pragma once
// A whole script file under the ScriptDriver, as the headless command runs
// it: the first failing line ends the run with its message on `err`.
#include <ostream>
#include <string>

namespace engine {

class ScriptRun {
public:
    static constexpr int kPassed = 0;
    static constexpr int kFailed = 1;      // a line failed: unknown command, failed expectation, ...
    static constexpr int kUnreadable = 2;  // the script could not be read, or the trace not written

    // With a tracePath, the run's trace (one JSON line per frame) is written there.
    static int RunFile(const std::string& path, std::ostream& out, std::ostream& err,
                       const std::string& tracePath = "");
};

}  // namespace engine
