/*
 * Copies a subtree in two passes. CopyTree goes down the source depth first, makes each object,
 * fills copies_ (source to copy) and made_ (the copies), and lets FieldCopier gather references in
 * refs_. RemapRefs runs after the whole walk, because a reference may point at an object that is
 * copied later than the one holding it.
 */
#include "platform/scene/ObjectCloner.h"

#include "platform/ComponentRegistry.h"
#include "platform/DebugLog.h"
#include "platform/scene/TransformFactory.h"

namespace engine {

SceneObject* ObjectCloner::Clone(SceneObject& source, Transform* parent, std::optional<bool> rootActive) {
    SceneObject* copy = CopyTree(source, parent, rootActive);
    RemapRefs();
    return copy;
}

// The visitor returns false at the first path that starts with '/', and the result is negated.
// Empty paths and paths with another first character do not count.
bool ObjectCloner::RefersToScene(const SceneObject& root) {
    return !root.VisitSubtree(true, [](const SceneObject& o) {
        for (const auto& component : o.Components())
            for (const std::string& path : FieldCopier::RefPaths(*component))
                if (!path.empty() && path.front() == '/') return false;
        return true;
    });
}

// Only the root gets a forced flag; the recursion passes nullopt, so children keep their own.
// Copying A under its own child B works through made_: the new A is a child of B by the time B is
// visited, and is skipped there.
SceneObject* ObjectCloner::CopyTree(SceneObject& source, Transform* parent, std::optional<bool> active) {
    // Listed before the copy is made: when parent is the source's own transform, the copy would
    // otherwise turn up among the children.
    std::vector<Transform*> children = source.transform().Children();
    SceneObject* copy = SceneObject::CreateWith(source.name(), TransformFactory::MakeLike(source.transform()), parent);
    copies_[&source] = copy;
    made_.insert(copy);
    copy->SetActive(active.value_or(source.activeSelf()));
    copy->SetLayer(source.layer());
    copy->tag = source.tag;
    Transform& from = source.transform();
    Transform& to = copy->transform();
    to.localPosition_ = from.localPosition_;
    to.localRotation_ = from.localRotation_;  // as it stands, not normalised again
    to.localScale_ = from.localScale_;
    FieldCopier::Copy(from, to, refs_);
    for (const auto& component : source.Components()) {
        // The transform came with CreateWith above, so adding it here would give the object a
        // second one.
        if (component.get() == &from || component->IsDestroyed()) continue;
        std::unique_ptr<Component> made = ComponentRegistry::Create(component->TypeName());
        if (!made) {
            DebugLog::Error("Instantiate: a component of " + from.Path() + " has no registered type and is not copied");
            continue;
        }
        Component* added = copy->AddComponentInstance(std::move(made));
        FieldCopier::Copy(*component, *added, refs_);
        added->SetEnabled(component->enabled());
    }
    // A copy placed inside its own source is not copied again.
    for (Transform* child : children)
        if (!child->sceneObject().IsDestroyed() && !made_.count(&child->sceneObject()))
            CopyTree(child->sceneObject(), &to, std::nullopt);
    return copy;
}

void ObjectCloner::RemapRefs() {
    for (const auto& r : refs_) {
        SceneObject* target = r.sourceTarget;
        // A target outside the subtree, or a null one, is not in copies_ and is bound unchanged.
        if (auto it = copies_.find(target); it != copies_.end()) target = it->second;
        r.ref->Bind(target);
    }
    refs_.clear();
}

}  // namespace engine
