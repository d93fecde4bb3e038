#pragma once
// The application's persistent data directory and the few file operations the
// game needs there. The directory is, in order of precedence: the one set by
// SetPath (the --data-dir flag), $HH_DATA_DIR, $XDG_DATA_HOME/highway-hopper,
// ~/.local/share/highway-hopper. None of these operations throws or blocks on
// a file that is not what it should be (a directory, a pipe, a device).
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PersistentData {
public:
    // The directory, without a trailing slash; created on first use.
    static const std::string& Path();
    static void SetPath(const std::string& dir);
    static std::string DefaultPath();

    // What reading a file gave.
    struct FileRead {
        enum class Outcome { Read, Missing, NotARegularFile, TooLarge, Failed };
        Outcome outcome = Outcome::Missing;
        std::vector<std::uint8_t> bytes;  // the whole file when Read, else empty
        std::string reason;               // why it was not read, for the log
        bool Ok() const { return outcome == Outcome::Read; }
    };

    // Paths below are absolute (Path() + "/g.s" as the game builds them).
    static bool Exists(const std::string& file);
    // Reads a regular file whole: the kind is checked before opening (so a
    // pipe or a device is never opened for reading) and again on the open
    // file, and no more than maxBytes are read (a longer file is TooLarge).
    // A file that is not there is Missing; every other failure carries the
    // operating system's reason.
    static FileRead Read(const std::string& file, std::size_t maxBytes);
    // Read without a size cap; nullopt when the file cannot be read.
    static std::optional<std::vector<std::uint8_t>> ReadAll(const std::string& file);
    // Writes a sibling temporary file, flushes it to disk and renames it over
    // the target, so a cut-short write never leaves a torn file behind. A
    // failure is logged with the operating system's reason.
    static bool WriteAllDurable(const std::string& file, const std::vector<std::uint8_t>& bytes);
    // Appends one line (a line feed is added) to a file, creating it; false
    // with the operating system's reason in `reason` when it cannot.
    static bool AppendLine(const std::string& file, std::string_view line, std::string& reason);

    // Moves a file aside as "<file>.damaged-<n>" (the lowest free n up to
    // kNumberedAsideNames) or, when all those are taken, as the time-stamped
    // "<file>.damaged-<YYYYMMDD-HHMMSS>". An existing name is never replaced.
    // Returns the new name, or nullopt (with the reason) when the file stays.
    static std::optional<std::string> MoveAside(const std::string& file, std::string& reason);
    static constexpr int kNumberedAsideNames = 999;
    // The time-stamped name MoveAside falls back to at the given time.
    static std::string TimeStampedAsideName(const std::string& file, std::time_t when);
};

}  // namespace engine
