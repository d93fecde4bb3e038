#pragma once
// The run scene's string table (writing a text widget is engine::ObjectRefs::SetText).
// Main loop only.
#include <string>
#include <vector>

class RunText {
public:
    static void ReloadStringTable();
    static std::string GetText(const std::string& key);
    static std::string GetText(const std::string& key, const std::vector<std::string>& arguments);
};
