#pragma once
// Test helper: what a hostile user or a failing disk leaves in place of a
// file the game reads (a directory, a pipe, a link to a device, a file that
// fails to read, an oversized file), a snapshot of what stands at a path to
// show that it was kept as it was, and the names a damaged file is moved
// aside to, taken in advance.
#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/PersistentData.h"

namespace hostile_files {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// What stands at a path: its kind and, by kind, its bytes, link target or entries.
struct Snapshot {
    fs::file_type type = fs::file_type::not_found;
    Bytes bytes;
    std::string linkTarget;
    std::vector<std::string> entries;
    bool operator==(const Snapshot&) const = default;
};

inline Snapshot Take(const fs::path& path) {
    Snapshot shot;
    std::error_code ec;
    shot.type = fs::symlink_status(path, ec).type();
    if (shot.type == fs::file_type::regular) shot.bytes = engine::PersistentData::ReadAll(path).value_or(Bytes{});
    if (shot.type == fs::file_type::symlink) shot.linkTarget = fs::read_symlink(path, ec).string();
    if (shot.type == fs::file_type::directory) {
        for (const auto& entry : fs::directory_iterator(path)) shot.entries.push_back(entry.path().filename().string());
    }
    return shot;
}

inline void WriteBytes(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void WriteText(const fs::path& path, const std::string& text) {
    WriteBytes(path, Bytes(text.begin(), text.end()));
}

inline void Directory(const fs::path& path) {
    fs::create_directory(path);
    std::ofstream(path / "inside") << "kept";
}

inline bool NamedPipe(const fs::path& path) { return ::mkfifo(path.c_str(), 0644) == 0; }

inline void LinkToDevZero(const fs::path& path) { fs::create_symlink("/dev/zero", path); }

// A regular file whose reading fails at its first byte (there is no memory at
// address 0); the read error is "Input/output error".
inline void LinkToFileThatFailsToRead(const fs::path& path) { fs::create_symlink("/proc/self/mem", path); }

// The names below path's own that the directory holds (the ones the test laid
// down are passed as `before`).
inline std::vector<fs::path> NewAsideNames(const fs::path& path, const std::vector<fs::path>& before) {
    std::vector<fs::path> found;
    const std::string prefix = path.filename().string() + ".damaged-";
    for (const auto& entry : fs::directory_iterator(path.parent_path())) {
        if (entry.path().filename().string().starts_with(prefix) &&
            std::find(before.begin(), before.end(), entry.path()) == before.end())
            found.push_back(entry.path());
    }
    return found;
}

inline std::vector<fs::path> Entries(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) found.push_back(entry.path());
    return found;
}

// Removes the file and everything moved aside from it.
inline void RemoveWithAsides(const fs::path& path) {
    const std::string name = path.filename().string();
    for (const auto& entry : fs::directory_iterator(path.parent_path())) {
        if (entry.path().filename().string().starts_with(name)) fs::remove_all(entry.path());
    }
}

// Takes every numbered name a damaged file could be moved aside to and, with
// timeStamped, the time-stamped ones of the next minute too.
inline void TakeEveryAsideName(const fs::path& path, bool timeStamped) {
    for (int n = 1; n <= engine::PersistentData::kNumberedAsideNames; ++n) {
        std::ofstream(path.string() + ".damaged-" + std::to_string(n)) << "older";
    }
    if (!timeStamped) return;
    const std::time_t now = std::time(nullptr);
    for (std::time_t t = now - 1; t < now + 60; ++t) {
        std::ofstream(engine::PersistentData::TimeStampedAsideName(path.string(), t)) << "older";
    }
}

}  // namespace hostile_files
