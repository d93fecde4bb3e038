#pragma once
// Scenes as files: assets/scenes/<Scene>.json, read through TextResources
// ("scenes/<Scene>"). A scene that fails to build leaves nothing behind and
// logs a message naming the file, the object path and the offending name.
#include <string>
#include <vector>

namespace engine {

class SceneFiles {
public:
    // "scenes/<sceneName>", the text resource of a scene.
    static std::string ResourcePath(const std::string& sceneName);
    // Builds the scene's objects at the roots (nothing else is destroyed).
    // On failure returns false, logs, and fills *error when given.
    static bool Build(const std::string& sceneName, std::string* error = nullptr);
    // Registers the scene with the engine; its builder reads the file at each load.
    static void Register(const std::string& sceneName);
    // Registers every assets/scenes/*.json and returns their names.
    static std::vector<std::string> RegisterAll();
};

// Registers a scene for every file in assets/scenes/.
void RegisterSceneFiles();

}  // namespace engine
