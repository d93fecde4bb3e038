#pragma once
// Copies a live object and its subtree: names, active flags, layers, tags,
// local transforms (to the bit), components (by registered type name) with
// their enabled flags and configured fields. References to objects inside the
// copied subtree point at their copies; others keep their targets. Use inside
// Engine::HoldCreation.
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "platform/SceneObject.h"
#include "platform/scene/FieldCopier.h"

namespace engine {

class ObjectCloner {
public:
    // The copy is placed last under parent (a root when null) and keeps the
    // source's name; its root takes `rootActive` when given, else the source's flag.
    SceneObject* Clone(SceneObject& source, Transform* parent, std::optional<bool> rootActive = std::nullopt);

    // Whether a component of the subtree refers to an object by a path from
    // the scene's roots (which a copy would not look up again).
    static bool RefersToScene(const SceneObject& root);

private:
    SceneObject* CopyTree(SceneObject& source, Transform* parent, std::optional<bool> active);
    void RemapRefs();

    std::map<const SceneObject*, SceneObject*> copies_;
    std::set<const SceneObject*> made_;
    std::vector<FieldCopier::PendingRef> refs_;
};

}  // namespace engine
