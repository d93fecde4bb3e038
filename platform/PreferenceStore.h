#pragma once
// The key-value preference store: int and string values by key, kept in
// "prefs.json" in the data directory. Every change is written at once
// (temporary file, then rename); a damaged file is logged and read as empty.
#include <map>
#include <string>
#include <variant>

namespace engine {

class PreferenceStore {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Reads the store from a file (default: prefs.json in the data directory).
    static void Load();
    static void LoadFrom(const std::string& file);
    static const std::string& File();
    // Drops the in-memory store and forgets the file (tests).
    static void ResetForTests();

private:
    static void Flush();
};

}  // namespace engine
