#pragma once
// Texts of the run scene: the string table and the text widget (or world
// text) on a scene object. Main loop only.
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

class RunText {
public:
    static void ReloadStringTable();
    static std::string GetText(const std::string& key);
    static std::string GetText(const std::string& key, const std::vector<std::string>& arguments);
    // Writes the text of the object's text widget or world text; false when it has neither.
    static bool SetText(engine::SceneObject* object, const std::string& text);
};
