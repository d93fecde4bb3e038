#pragma once
// One template file, read and checked once: its name and its root object
// description. Game code reads configured values off a template through its
// prototype: an inactive copy built on first use, kept out of the scene (no
// root, never live, no callbacks), surviving scene loads. Read the prototype;
// never change or activate it. Engine::Reset destroys it; it is rebuilt on
// the next use. Instantiate copies the prototype rather than reading the file
// again.
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace engine {

class TemplateData {
public:
    TemplateData() = default;
    TemplateData(std::string name, std::string file, nlohmann::json description);

    bool valid() const { return valid_; }
    const std::string& name() const { return name_; }
    const std::string& file() const { return file_; }
    // The root object's description as it stands in the file.
    const nlohmann::json& description() const { return description_; }
    // The root object's name ("name" in the file, else the template's name).
    std::string rootName() const;
    // The root object's own active flag ("active" in the file, else true).
    bool rootActive() const;

    // Null when the template is not valid or its prototype fails to build (logged).
    SceneObject* Prototype() const;
    // The prototype when copies may be made from it: it builds, and none of
    // its references is a path from the scene's roots (a copy built from the
    // file looks those up afresh). Null otherwise; nothing is logged.
    SceneObject* CopyablePrototype() const;
    template <class T> T* GetComponent() const {
        SceneObject* p = Prototype();
        return p ? p->GetComponent<T>() : nullptr;
    }

private:
    friend class Templates;
    void DestroyPrototype();
    SceneObject* BuildPrototype(std::string* error) const;

    std::string name_;
    std::string file_;
    nlohmann::json description_;
    bool valid_ = false;
    mutable Ref<SceneObject> prototype_;
    mutable Ref<SceneObject> checkedPrototype_;  // the prototype copyable_ was found for
    mutable bool copyable_ = false;
};

}  // namespace engine
