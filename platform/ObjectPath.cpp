/*
 * Splits a path into names once, then matches them level by level against the children of
 * transforms. The lookups differ only in where they start, and all end in the same recursive walk.
 * A parsed path holds no link to the scene, so it can be used again after objects change.
 */
#include "platform/ObjectPath.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"

namespace engine {

// "/A/B" gives the names A and B. There is at least one name, as an empty path yields one empty
// name, and From relies on that when it reads names_.front().
ObjectPath::ObjectPath(const std::string& path) {
    anchored_ = !path.empty() && path.front() == '/';
    std::size_t start = anchored_ ? 1 : 0;
    for (;;) {
        const std::size_t slash = path.find('/', start);
        names_.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
}

bool ObjectPath::Visible(const SceneObject& object, bool includeInactive) {
    return !object.IsDestroyed() && (includeInactive || object.activeSelf());
}

// `index` counts the names already matched. When a matching child leads nowhere, the loop goes on
// to its next sibling of the same name.
Transform* ObjectPath::Walk(const Transform& at, std::size_t index, bool includeInactive) const {
    if (index == names_.size()) return const_cast<Transform*>(&at);
    for (Transform* child : at.Children()) {
        const SceneObject& o = child->sceneObject();
        if (!Visible(o, includeInactive) || o.name() != names_[index]) continue;
        if (Transform* found = Walk(*child, index + 1, includeInactive)) return found;
    }
    return nullptr;
}

Transform* ObjectPath::Below(const Transform& parent, bool includeInactive) const {
    return Walk(parent, 0, includeInactive);
}

Transform* ObjectPath::From(const Transform& first, bool includeInactive) const {
    const SceneObject& o = first.sceneObject();
    if (!Visible(o, includeInactive) || o.name() != names_.front()) return nullptr;
    return Walk(first, 1, includeInactive);
}

// Starts at the roots whether or not the path was anchored: "A/B" and "/A/B" find the same object
// here.
SceneObject* ObjectPath::FromRoot(bool includeInactive) const {
    for (Transform* root : Engine::Get().RootTransforms())
        if (Transform* found = From(*root, includeInactive)) return &found->sceneObject();
    return nullptr;
}

SceneObject* ObjectPath::FindFromRoot(const std::string& path, bool includeInactive) {
    return ObjectPath(path).FromRoot(includeInactive);
}

}  // namespace engine
