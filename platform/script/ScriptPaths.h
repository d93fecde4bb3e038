#pragma once
// Objects named in driver scripts: a "/"-separated path from a root object
// (inactive objects included), else a global name or path among active
// objects; and the message for a path that finds nothing, naming what does
// exist where the path stops matching. Main thread only.
#include <string>

namespace engine {

class SceneObject;

class ScriptPaths {
public:
    static SceneObject* Find(const std::string& path);
    // "no object at 'Canvas/HUD/Scor': 'Canvas/HUD' has no child 'Scor'; its
    // children: ScoreGroup, Pause" (or the root objects when no name matched,
    // or the path from the root of an inactive object a global name missed).
    static std::string NoObject(const std::string& path);

    // At most this many names are listed in a message.
    static constexpr std::size_t kListedNames = 12;
};

}  // namespace engine
