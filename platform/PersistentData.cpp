#include "platform/PersistentData.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/DebugLog.h"

namespace engine {
namespace {
std::string& PathRef() {
    static std::string path;
    return path;
}
}  // namespace

std::string PersistentData::DefaultPath() {
    if (const char* env = std::getenv("HH_DATA_DIR"); env && *env) return env;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/highway-hopper";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/highway-hopper";
    return "./highway-hopper-data";
}

const std::string& PersistentData::Path() {
    if (PathRef().empty()) SetPath(DefaultPath());
    return PathRef();
}

void PersistentData::SetPath(const std::string& dir) {
    std::string clean = dir;
    while (clean.size() > 1 && clean.back() == '/') clean.pop_back();
    std::error_code ec;
    std::filesystem::create_directories(clean, ec);
    if (ec) DebugLog::Error("Cannot create data directory " + clean + ": " + ec.message());
    PathRef() = clean;
}

bool PersistentData::Exists(const std::string& file) {
    std::error_code ec;
    return std::filesystem::exists(file, ec);
}

std::optional<std::vector<std::uint8_t>> PersistentData::ReadAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool PersistentData::WriteAllDurable(const std::string& file, const std::vector<std::uint8_t>& bytes) {
    std::string temp = file + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        DebugLog::Error("Cannot write " + temp);
        return false;
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n <= 0) {
            ::close(fd);
            ::unlink(temp.c_str());
            DebugLog::Error("Short write to " + temp);
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    bool ok = ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok || std::rename(temp.c_str(), file.c_str()) != 0) {
        ::unlink(temp.c_str());
        DebugLog::Error("Cannot replace " + file);
        return false;
    }
    // Make the rename itself durable.
    std::string dir = std::filesystem::path(file).parent_path().string();
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

std::optional<std::string> PersistentData::MoveAside(const std::string& file) {
    for (int n = 1; n < 1000; ++n) {
        std::string target = file + ".damaged-" + std::to_string(n);
        if (Exists(target)) continue;
        if (std::rename(file.c_str(), target.c_str()) == 0) return target;
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace engine
