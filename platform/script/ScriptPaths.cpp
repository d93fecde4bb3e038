/*
 * Resolves object paths for driver scripts and explains the ones that fail. Find tries the path
 * from the roots, then a global search. NoObject reuses Find on ever shorter prefixes to locate
 * where the path stops matching, and lists what is there.
 */
#include "platform/script/ScriptPaths.h"

#include <vector>

#include "platform/Engine.h"
#include "platform/ObjectPath.h"
#include "platform/SceneObject.h"

namespace engine {

namespace {
std::string NameList(const std::vector<Transform*>& objects) {
    std::string list;
    std::size_t shown = 0, live = 0;
    for (const Transform* t : objects) {
        if (t->sceneObject().IsDestroyed()) continue;
        // Counting goes on past the limit: with 15 live objects 12 are named, and the text ends in
        // "and 3 more".
        if (++live > ScriptPaths::kListedNames) continue;
        list += (shown++ ? ", " : "") + t->sceneObject().name();
    }
    if (live > shown) list += " and " + std::to_string(live - shown) + " more";
    return list;
}
}  // namespace

SceneObject* ScriptPaths::Find(const std::string& path) {
    if (path.empty() || path == "/") return nullptr;
    const ObjectPath objectPath(path);
    if (SceneObject* found = objectPath.FromRoot(true)) return found;
    // An anchored path may match from a root only, so it gets no global search.
    return objectPath.anchored() ? nullptr : Engine::Get().Find(path);
}

std::string ScriptPaths::NoObject(const std::string& path) {
    const std::string message = "no object at '" + path + "'";
    const ObjectPath objectPath(path);
    const std::vector<std::string>& names = objectPath.names();
    std::string prefix = objectPath.anchored() ? "/" : "";
    std::vector<std::string> prefixes;
    // Leaves out the last name, so `Canvas/HUD/Scor` gives `Canvas` and `Canvas/HUD`, and names[i
    // + 1] exists for each prefix.
    for (std::size_t i = 0; i + 1 < names.size(); ++i) {
        prefix += (i ? "/" : "") + names[i];
        prefixes.push_back(prefix);
    }
    // Longest prefix first, so the message describes the deepest object that was found. The index
    // is tested before it is decremented, which keeps the unsigned value from wrapping inside the
    // loop.
    for (std::size_t i = prefixes.size(); i-- > 0;) {
        SceneObject* at = Find(prefixes[i]);
        if (!at) continue;
        // A name (not a root) finds active objects only: the rest may be there, inactive.
        std::string rest = names[i + 1];
        for (std::size_t j = i + 2; j < names.size(); ++j) rest += "/" + names[j];
        if (Transform* inactive = ObjectPath(rest).Below(at->transform(), true))
            return message + " among active objects; it is inactive, and from its root it is '" + inactive->Path() +
                   "'";
        const auto& children = at->transform().Children();
        return message + ": '" + prefixes[i] + "' has no child '" + names[i + 1] + "'; " +
               (children.empty() ? "it has no children" : "its children: " + NameList(children));
    }
    const auto& roots = Engine::Get().RootTransforms();
    return message + "; " + (roots.empty() ? "the scene is empty" : "the root objects: " + NameList(roots));
}

}  // namespace engine
