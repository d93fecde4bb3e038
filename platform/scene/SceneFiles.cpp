/*
 * Builds scenes from JSON files and registers them with the engine. Build loads the text and hands
 * it to BuildFromText, which checks the outer shape and lets one ObjectBuilder make every root
 * object. Creation is held from before the load until the build has succeeded or been undone. A
 * registered scene keeps only its name and goes through Build at each load.
 */
#include "platform/scene/SceneFiles.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/TextResources.h"
#include "platform/scene/ObjectBuilder.h"
#include "platform/scene/SceneError.h"

namespace engine {

namespace {
// Throws SceneError for bad JSON, a root that is not an object, or a key other than "objects", so
// a misspelt key fails instead of giving an empty scene. These checks come before the first object
// is built.
void BuildFromText(const std::string& file, const std::string& text) {
    nlohmann::json scene;
    try {
        scene = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw SceneError(file, std::string("bad JSON: ") + e.what());
    }
    if (!scene.is_object()) throw SceneError(file, "a scene file holds an object with \"objects\"");
    for (auto it = scene.begin(); it != scene.end(); ++it)
        if (it.key() != "objects") throw SceneError(file, "unknown key '" + it.key() + "'");
    // value() returns a temporary, which the const reference keeps alive to the end of the
    // function. Without the key the list is empty, so "{}" builds a scene with no objects and
    // succeeds.
    const nlohmann::json& objects = scene.value("objects", nlohmann::json::array());
    if (!objects.is_array()) throw SceneError(file, "'objects' must be a list of objects");

    ObjectBuilder builder;
    try {
        for (const nlohmann::json& object : objects) builder.Build(object, nullptr, file);
        // References wait until the whole list is built, so an object may refer to one that comes
        // later in the file.
        builder.ResolveRefs();
    } catch (...) {
        // Catches every exception type, so objects already built are destroyed whatever stopped
        // the build; the rethrow leaves reporting to the caller.
        builder.DestroyBuilt();
        throw;
    }
}
}  // namespace

std::string SceneFiles::ResourcePath(const std::string& sceneName) { return "scenes/" + sceneName; }

bool SceneFiles::Build(const std::string& sceneName, std::string* error) {
    // The name with the extension is for messages; TextResources is given the path without it.
    std::string file = ResourcePath(sceneName) + ".json";
    Engine& engine = Engine::Get();
    engine.HoldCreation();
    try {
        std::optional<std::string> text = TextResources::Load(ResourcePath(sceneName));
        if (!text) throw SceneError(file, "no such scene file");
        BuildFromText(file, *text);
    } catch (const SceneError& e) {
        // By now BuildFromText has destroyed whatever it built, so releasing the hold brings no
        // half-built scene to life.
        engine.ReleaseCreation();
        DebugLog::Error(std::string("scene not loaded: ") + e.what());
        if (error) *error = e.what();
        return false;
    }
    engine.ReleaseCreation();
    return true;
}

void SceneFiles::Register(const std::string& sceneName) {
    Engine::Get().RegisterScene(sceneName, [](const std::string& name) { return Build(name); });
}

// The listing does not go into subfolders, so files in scenes/templates are not registered as
// scenes. A missing folder sets ec and gives an empty list instead of throwing.
std::vector<std::string> SceneFiles::RegisterAll() {
    std::vector<std::string> names;
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::path(TextResources::Root()) / "scenes";
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            names.push_back(entry.path().stem().string());
    // Directory order is unspecified; sorting makes the registration order and the returned list
    // repeatable.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) Register(name);
    return names;
}

void RegisterSceneFiles() { SceneFiles::RegisterAll(); }

}  // namespace engine
