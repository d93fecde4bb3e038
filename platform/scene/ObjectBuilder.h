#pragma once
// Builds scene objects from the object descriptions of scene and template
// files (format: docs/scene-files.md). Use inside Engine::HoldCreation so
// that components get their configured values before OnCreate. Any fault
// throws SceneError; the caller then calls DestroyBuilt, which removes
// everything this builder made.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/scene/JsonFieldReader.h"

namespace engine {

class ObjectBuilder {
public:
    // One object of `file` and its subtree, last under parent (a root when null).
    SceneObject* Build(const nlohmann::json& description, Transform* parent, const std::string& file);
    // A copy of a template: its root object, children and configured values.
    SceneObject* BuildTemplate(const std::string& templateName, Transform* parent, const std::string& where);

    // Binds every object reference read so far; throws for a path that
    // leads nowhere or to an object without the referenced component.
    void ResolveRefs();
    // Destroys, at once, every object this builder made.
    void DestroyBuilt();

private:
    struct FileContext {
        std::string file;
        SceneObject* root = nullptr;  // root object of the file being read; null until made
        std::string defaultName;      // name of a root object without "name" (templates)
    };

    SceneObject* BuildObject(const nlohmann::json& description, Transform* parent, FileContext& context,
                             const std::string& parentPath);
    void ApplyKeys(SceneObject& object, const nlohmann::json& description, const FileContext& context,
                   const std::string& path, bool fromTemplate);
    void ApplyTransform(SceneObject& object, const nlohmann::json& description, const FileContext& context,
                        const std::string& where);
    void ApplyComponents(SceneObject& object, const nlohmann::json& list, const FileContext& context,
                         const std::string& where, bool merge);
    void ApplyOverrides(SceneObject& object, const nlohmann::json& overrides, const FileContext& context,
                        const std::string& path);
    void ReadFields(Component& component, const nlohmann::json& values, const std::string& where, SceneObject* fileRoot,
                    const std::set<std::string>& reserved);
    SceneObject* ResolvePath(const std::string& path, SceneObject* fileRoot) const;

    std::vector<JsonFieldReader::PendingRef> pendingRefs_;
    std::vector<std::string> templateStack_;
    std::vector<Ref<SceneObject>> built_;  // every object made, to undo a failed build
};

}  // namespace engine
