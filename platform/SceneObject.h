#pragma once
// A scene object: a name, a layer, an active flag, a transform and components.
//
// Ownership: the engine owns every scene object; the hierarchy (parent and
// ordered children) lives in the transforms. Hold other objects through
// engine::Ref when they may be destroyed before you.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

namespace engine {

class SceneObject : public LifeTracked {
public:
    // Creates an active object (at the end of the root list, or last under
    // parent). makeTransform lets the UI layer supply a rectangle transform.
    static SceneObject* Create(const std::string& name, Transform* parent = nullptr);
    static SceneObject* CreateWith(const std::string& name, std::unique_ptr<Transform> transform,
                                   Transform* parent = nullptr);

    // Global find: by name, or by a "/"-separated path ("Canvas/HUDGroup");
    // sees active objects only. A leading "/" anchors the path at a root.
    static SceneObject* Find(const std::string& nameOrPath);

    // Deferred to the end of the frame (or delay seconds of game time later).
    static void Destroy(SceneObject* object, float delay = 0);
    static void Destroy(Component* component, float delay = 0);
    // At once; for the few places that must not wait for the frame's end.
    static void DestroyImmediate(SceneObject* object);
    static void DestroyImmediate(Component* component);
    // Keeps a root object (and its children) across scene loads.
    static void DontDestroyOnLoad(SceneObject* object);

    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    std::string tag;

    Transform& transform() const { return *transform_; }

    bool activeSelf() const { return activeSelf_; }
    // This object and all its ancestors active (kept up to date on every
    // activation and re-parenting, so asking costs nothing).
    bool activeInHierarchy() const { return activeInHierarchy_ && !destroyed_; }
    // Changes whenever this object or one of its ancestors gets a new parent
    // (what it finds up its parent chain may then differ).
    std::uint32_t ParentChainVersion() const { return parentChainVersion_; }
    void SetActive(bool active);

    bool IsDestroyed() const { return destroyed_; }
    bool IsPersistent() const { return persistent_; }

    template <class T, class... Args> T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    // Adds an already built component (the scene loader's path).
    Component* AddComponentInstance(std::unique_ptr<Component> component);

    template <class T> T* GetComponent() const {
        for (auto& c : components_)
            if (T* t = Cast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        for (auto& c : components_)
            if (T* t = Cast<T>(c.get())) result.push_back(t);
        return result;
    }
    // Self first, then children depth-first in sibling order.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&](const SceneObject& o) {
            if (!found) found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        VisitSubtree(includeInactive, [&](const SceneObject& o) {
            for (T* t : o.GetComponents<T>()) result.push_back(t);
            return true;
        });
        return result;
    }
    template <class T> T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Depth-first walk of this object and its children (skipping inactive
    // subtrees unless asked); the visitor returns false to stop.
    template <class F> bool VisitSubtree(bool includeInactive, F&& visit) const;

private:
    friend class Engine;
    friend class Transform;
    friend class Component;

    SceneObject() = default;
    void Attach(std::unique_ptr<Component> component);
    // Recomputes activeInHierarchy_ from the parent's, down the subtree where it changed.
    void RefreshActiveInHierarchy();
    void ParentChainChanged();
    template <class T> static T* Cast(Component* c);

    std::string name_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;  // activeSelf_ of this object and every ancestor
    std::uint32_t parentChainVersion_ = 0;
    bool destroyed_ = false;
    bool persistent_ = false;
    bool offScene_ = false;
    Transform* transform_ = nullptr;  // also components_[0]
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T> T* SceneObject::Cast(Component* c) {
    if (!c || c->IsDestroyed()) return nullptr;
    return dynamic_cast<T*>(c);
}

template <class F> bool SceneObject::VisitSubtree(bool includeInactive, F&& visit) const {
    if (!includeInactive && !activeInHierarchy()) return true;
    if (!visit(*this)) return false;
    for (Transform* child : transform_->Children()) {
        const SceneObject& o = child->sceneObject();
        if (o.destroyed_) continue;
        if (!includeInactive && !o.activeSelf_) continue;
        if (!o.VisitSubtree(includeInactive, visit)) return false;
    }
    return true;
}

template <class T> T* Component::GetComponent() const { return object_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return object_->GetComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return object_->GetComponentsInChildren<T>(includeInactive);
}

template <class T> T* SceneObject::GetComponentInParent() const {
    for (Transform* t = transform_; t; t = t->parent())
        if (T* found = t->sceneObject().template GetComponent<T>()) return found;
    return nullptr;
}

}  // namespace engine
