#pragma once
// The application's persistent data directory and the few file operations the
// game needs there. The directory is, in order of precedence: the one set by
// SetPath (the --data-dir flag), $HH_DATA_DIR, $XDG_DATA_HOME/highway-hopper,
// ~/.local/share/highway-hopper.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class PersistentData {
public:
    // The directory, without a trailing slash; created on first use.
    static const std::string& Path();
    static void SetPath(const std::string& dir);
    static std::string DefaultPath();

    // Paths below are absolute (Path() + "/g.s" as the game builds them).
    static bool Exists(const std::string& file);
    static std::optional<std::vector<std::uint8_t>> ReadAll(const std::string& file);
    // Writes a sibling temporary file, flushes it to disk and renames it over
    // the target, so a cut-short write never leaves a torn file behind.
    static bool WriteAllDurable(const std::string& file, const std::vector<std::uint8_t>& bytes);
    // Moves a file aside as "<file>.damaged-<n>" and returns the new name.
    static std::optional<std::string> MoveAside(const std::string& file);
};

}  // namespace engine
