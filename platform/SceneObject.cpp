/*
 * Passes creation, lookup and destruction on to the Engine, and keeps the state that depends on an
 * object's place in the tree. That state, the cached active flag and the parent chain version, is
 * pushed down from an object to its descendants through their transforms.
 */
#include "platform/SceneObject.h"

#include "platform/Engine.h"

namespace engine {

SceneObject* SceneObject::Create(const std::string& name, Transform* parent) {
    return Engine::Get().NewObject(name, nullptr, parent);
}

SceneObject* SceneObject::CreateWith(const std::string& name, std::unique_ptr<Transform> transform, Transform* parent) {
    return Engine::Get().NewObject(name, std::move(transform), parent);
}

SceneObject* SceneObject::Find(const std::string& nameOrPath) { return Engine::Get().Find(nameOrPath); }

void SceneObject::Destroy(SceneObject* object, float delay) {
    if (object) Engine::Get().ScheduleDestroy(object, nullptr, delay);
}

void SceneObject::Destroy(Component* component, float delay) {
    if (component) Engine::Get().ScheduleDestroy(nullptr, component, delay);
}

void SceneObject::DestroyImmediate(SceneObject* object) {
    if (object) Engine::Get().DestroyObjectNow(object);
}

void SceneObject::DestroyImmediate(Component* component) {
    if (component) Engine::Get().DestroyComponentNow(component);
}

void SceneObject::DontDestroyOnLoad(SceneObject* object) {
    if (!object) return;
    // The flag goes on the root, so passing a child marks the top object of its tree.
    object->transform().root()->sceneObject().persistent_ = true;
}

SceneObject::~SceneObject() = default;

void SceneObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_->parent();
    const bool now = activeSelf_ && (!parent || parent->sceneObject().activeInHierarchy_);
    // Descendants depend on this object only through the cached flag, so an unchanged flag ends
    // the walk. The flag is stored before the recursion because each child reads it.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    for (Transform* child : transform_->Children()) child->sceneObject().RefreshActiveInHierarchy();
}

// Unlike the active flag, this has no early stop: a change above alters the chain of every
// descendant.
void SceneObject::ParentChainChanged() {
    ++parentChainVersion_;
    for (Transform* child : transform_->Children()) child->sceneObject().ParentChainChanged();
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active || destroyed_) return;
    // Read before the refresh overwrites it, since the engine is given the earlier state. Under an
    // inactive parent it is false both before and after.
    bool was = activeInHierarchy();
    activeSelf_ = active;
    RefreshActiveInHierarchy();
    Engine::Get().HierarchyActivationChanged(this, was);
}

Component* SceneObject::AddComponentInstance(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    Attach(std::move(component));
    return raw;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The owner is set and the component stored before the engine hears of it, so the engine gets
    // one that is already in place.
    raw->object_ = this;
    components_.push_back(std::move(component));
    Engine::Get().ComponentAttached(raw);
}

}  // namespace engine
