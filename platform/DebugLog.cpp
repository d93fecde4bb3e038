/*
 * Builds each line once and sends it to standard error, the log file and the capture buffer, each
 * of which can be on or off. Writing and switching the outputs take one mutex, so lines from
 * several threads come out whole.
 */
#include "platform/DebugLog.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>

namespace engine {
namespace {
std::mutex logMutex;
std::ofstream logFile;
bool echo = true;
bool capturing = false;
std::vector<std::string> captured;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "[info] ";
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
    }
    return "";
}
}  // namespace

void DebugLog::Info(std::string_view message) { Write(LogLevel::Info, message); }
void DebugLog::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void DebugLog::Error(std::string_view message) { Write(LogLevel::Error, message); }

void DebugLog::Write(LogLevel level, std::string_view message) {
    std::lock_guard lock(logMutex);
    // The prefix is part of the stored line, so a capture of Error("x") holds "[error] x" and can
    // be searched by level.
    std::string line = std::string(Prefix(level)) + std::string(message);
    if (echo) std::cerr << line << '\n';
    if (logFile.is_open()) {
        logFile << line << '\n';
        // Flushed line by line, so what was logged is already out of the buffer if the process
        // dies.
        logFile.flush();
    }
    if (capturing) captured.push_back(line);
}

void DebugLog::SetLogFile(const std::string& path) {
    std::lock_guard lock(logMutex);
    // Opening a stream that is already open fails, so the old file has to be closed first.
    if (logFile.is_open()) logFile.close();
    if (!path.empty()) logFile.open(path, std::ios::app);
}

void DebugLog::SetEchoToStderr(bool value) {
    std::lock_guard lock(logMutex);
    echo = value;
}

void DebugLog::StartCapture() {
    std::lock_guard lock(logMutex);
    capturing = true;
    captured.clear();
}

std::vector<std::string> DebugLog::StopCapture() {
    std::lock_guard lock(logMutex);
    capturing = false;
    // Moves the lines out to the caller: use CapturedContains before this call, not after it.
    return std::move(captured);
}

const std::vector<std::string>& DebugLog::Captured() { return captured; }

bool DebugLog::CapturedContains(std::string_view fragment) {
    std::lock_guard lock(logMutex);
    for (const auto& line : captured)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine
