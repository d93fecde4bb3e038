#pragma once
// The string table: display texts by key, read from "CSVs/AllStrings-EN"
// (column 0 the key, column 1 the text). Init rebuilds it; every scene start
// calls Init, other users call it only while GetInitCalled is false. A key
// that stands on two lines keeps its first text. Main thread only.
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

class Localization {
public:
    static void Init();
    static bool GetInitCalled();

    // The key's text with every "##" turned into a line feed; empty for a missing key.
    static std::string GetText(const std::string& key);
    // As above, then the bracketed placeholders ("[name]") filled in order of
    // their first appearance: every occurrence of the i-th placeholder becomes
    // arguments[i]. Placeholders without an argument stay as they are.
    static std::string GetText(const std::string& key, const std::vector<std::string>& arguments);

    // One row of a screen's text table: the text widget of the object at
    // `path` below the table's root gets the text of `key`.
    struct TextRow {
        const char* path;
        const char* key;
    };

    // A screen's text table row: the text widget of the object at `path` below
    // `root` gets the key's text. A missing object or widget is logged and the
    // row skipped (false), so one absent popup leaves the other rows filled.
    static bool SetTextAt(engine::Transform& root, const std::string& path, const std::string& key);

    // Fill the fixed texts of the mystery-box screen and of the advertising-
    // consent popup, found by path below the given object. A row whose object
    // or text widget is missing is logged and skipped.
    static void SetMysteryBoxLocalizationValues(engine::SceneObject& canvas);
    static void SetAppodealLocalizationValues(engine::SceneObject& canvas);

private:
    static std::unordered_map<std::string, std::string> allStrings;
    static bool initCalled;
};
