#pragma once
// The key-value preference store: int and string values by key, kept in
// "prefs.json" in the data directory.
//
// Changes are gathered in memory and written together, in one durable write
// (temporary file, flush, rename): the engine calls Flush at the end of every
// frame, when the application is paused and when it quits, so a frame's
// changes cost one write. Reading another file (Load, LoadFrom) writes the
// pending changes of the current one first.
//
// A file that cannot be read (not a regular file, larger than
// kMaxFileBytes, a read error, not a JSON object, nested deeper than
// kMaxNesting) is logged and moved aside,
// and the store starts empty; when it cannot be moved aside it is kept and
// nothing is written over it. A value that is neither a text nor a number in
// the int range is logged and reads as absent; it is written back as it
// stood until the key is set or deleted. Main thread only.
#include <cstddef>
#include <string>

namespace engine {

class PreferenceStore {
public:
    // A preferences file holds a few kilobytes; a longer one is taken for a damaged one.
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;
    // The game writes a flat object; values nested deeper than this are taken
    // for a damaged file (copying or writing them would run out of stack).
    static constexpr int kMaxNesting = 64;

    static int GetInt(const std::string& key, int defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes the pending changes, if any, in one durable write.
    static void Flush();
    static bool HasPendingChanges();

    // Reads the store from a file (default: prefs.json in the data directory).
    static void Load();
    static void LoadFrom(const std::string& file);
    static const std::string& File();
    // Drops the in-memory store and its pending changes and forgets the file (tests).
    static void ResetForTests();
};

}  // namespace engine
