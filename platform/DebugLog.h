#pragma once
// Debug log: every line goes to standard error and, once a data directory
// is known, to "log.txt" inside it. Safe to call from any thread.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class DebugLog {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Opens (appending) the log file; an empty path closes it.
    static void SetLogFile(const std::string& path);
    // Standard error output can be muted (tests that provoke errors on purpose).
    static void SetEchoToStderr(bool echo);

    // Keeps the last lines in memory so tests can check what was logged.
    static void StartCapture();
    static std::vector<std::string> StopCapture();
    static const std::vector<std::string>& Captured();
    static bool CapturedContains(std::string_view fragment);
};

}  // namespace engine
