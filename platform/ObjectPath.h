#pragma once
// An object path: "/"-separated object names ("Canvas/HUD/ScoreGroup"); a
// leading "/" anchors it at a root object. The one walk behind every lookup
// by path: Transform::Find (below a transform), SceneObject::Find (global,
// active objects only), the scene files' "/Root/..." references and the
// script driver. Names may hold blanks and brackets, never "/". Where
// siblings share a name the walk tries each in sibling order, so a path finds
// an object whenever one lies on it. Destroyed objects are never found.
#include <string>
#include <vector>

namespace engine {

class SceneObject;
class Transform;

class ObjectPath {
public:
    explicit ObjectPath(const std::string& path);

    const std::vector<std::string>& names() const { return names_; }
    // The path started with "/".
    bool anchored() const { return anchored_; }

    // The object at the path below `parent`: the first name is a child of it.
    Transform* Below(const Transform& parent, bool includeInactive) const;
    // The object at the path when `first` is the object of the first name
    // (nullptr when its name differs).
    Transform* From(const Transform& first, bool includeInactive) const;
    // The object at the path from a root object: the first name is a root.
    SceneObject* FromRoot(bool includeInactive) const;

    // ObjectPath(path).FromRoot(includeInactive).
    static SceneObject* FindFromRoot(const std::string& path, bool includeInactive = true);

private:
    Transform* Walk(const Transform& at, std::size_t index, bool includeInactive) const;
    static bool Visible(const SceneObject& object, bool includeInactive);

    std::vector<std::string> names_;
    bool anchored_ = false;
};

}  // namespace engine
