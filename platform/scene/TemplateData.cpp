/*
 * Keeps one parsed template description and builds an inactive prototype object from it on demand.
 * Prototype and CopyablePrototype both go through BuildPrototype, which returns the existing
 * object while prototype_ still holds one. The references are mutable, so const readers can
 * trigger the build.
 */
#include "platform/scene/TemplateData.h"

#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/scene/ObjectBuilder.h"
#include "platform/scene/ObjectCloner.h"
#include "platform/scene/SceneError.h"

namespace engine {

// Only this constructor sets valid_; a default-constructed object stays invalid and has no
// prototype.
TemplateData::TemplateData(std::string name, std::string file, nlohmann::json description)
    : name_(std::move(name)), file_(std::move(file)), description_(std::move(description)), valid_(true) {}

// A missing, empty or non-string "name" falls back to the template's name.
std::string TemplateData::rootName() const {
    auto it = description_.find("name");
    if (it != description_.end() && it->is_string() && !it->get<std::string>().empty()) return it->get<std::string>();
    return name_;
}

// Only a boolean false makes the root inactive; a value of another type, such as 0, counts as
// active.
bool TemplateData::rootActive() const {
    auto it = description_.find("active");
    return it == description_.end() || !it->is_boolean() || it->get<bool>();
}

// An invalid template returns null with an empty error, so only a real build failure is logged.
SceneObject* TemplateData::Prototype() const {
    std::string error;
    SceneObject* made = BuildPrototype(&error);
    if (!made && !error.empty()) DebugLog::Error(std::string("prototype of template '") + name_ + "': " + error);
    return made;
}

SceneObject* TemplateData::CopyablePrototype() const {
    SceneObject* prototype = BuildPrototype(nullptr);
    if (!prototype) return nullptr;
    // The subtree is searched for root paths once per prototype. A rebuilt prototype is a
    // different object from the one checked, so the answer is worked out again.
    if (checkedPrototype_.Get() != prototype) {
        checkedPrototype_.Reset(prototype);
        copyable_ = !ObjectCloner::RefersToScene(*prototype);
    }
    return copyable_ ? prototype : nullptr;
}

// Deactivating the root and taking it off the scene both happen while creation is held, so it is
// neither active nor a root when the hold ends. prototype_ is set only after full success, so a
// failed build is tried again at the next call.
SceneObject* TemplateData::BuildPrototype(std::string* error) const {
    if (!valid_) return nullptr;
    if (SceneObject* existing = prototype_.Get()) return existing;
    Engine& engine = Engine::Get();
    engine.HoldCreation();
    ObjectBuilder builder;
    SceneObject* made = nullptr;
    try {
        made = builder.BuildTemplate(name_, nullptr, file_);
        made->SetActive(false);
        builder.ResolveRefs();
    } catch (const SceneError& e) {
        builder.DestroyBuilt();
        engine.ReleaseCreation();
        if (error) *error = e.what();
        return nullptr;
    }
    // Out of the root list: no lookup, scene walk or scene load sees it.
    engine.TakeOffScene(made);
    engine.ReleaseCreation();
    prototype_.Reset(made);
    return made;
}

void TemplateData::DestroyPrototype() {
    if (SceneObject* p = prototype_.Get()) SceneObject::DestroyImmediate(p);
    prototype_.Reset();
}

}  // namespace engine
