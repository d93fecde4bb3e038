/*
 * Makes new objects from a named template or from a live object, with the public overloads reduced
 * to two internal routes. A template is cloned from its prototype when that can be copied, and
 * otherwise built from its data. Both routes hold the engine's creation while they work, then
 * rename and place the result before releasing it. Failures that are handled here are logged and
 * give null.
 */
#include "platform/scene/Instantiate.h"

#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/scene/ObjectBuilder.h"
#include "platform/scene/ObjectCloner.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/Templates.h"

namespace engine {

namespace {
// given tells a requested placement from none, so a position of zero still counts as a request.
struct Placement {
    bool given = false;
    Vector3 position;
    Quaternion rotation;
};

// Must run before creation is released, so the object already has its final name and placement by
// then. "Crate" becomes "Crate(Clone)".
void Finish(SceneObject& made, const Placement& place) {
    made.SetName(made.name() + "(Clone)");
    if (!place.given) return;
    made.transform().SetPosition(place.position);
    made.transform().SetRotation(place.rotation);
}

// The template's prototype, when copies can be made from it.
SceneObject* CopyablePrototype(const std::string& name, bool& rootActive) {
    // An unknown name is not reported here: null sends the caller on to the builder.
    if (!Templates::Exists(name)) return nullptr;
    try {
        const TemplateData& data = Templates::Load(name);
        // Passed out separately so that the clone's root gets the template's own active flag.
        rootActive = data.rootActive();
        return data.CopyablePrototype();
    } catch (const SceneError&) {
        return nullptr;  // building from the file reports it
    }
}

SceneObject* FromTemplate(const std::string& name, Transform* parent, const Placement& place) {
    if (name.empty()) {
        DebugLog::Error("Instantiate: no template named");
        return nullptr;
    }
    Engine& engine = Engine::Get();
    bool rootActive = true;
    // rootActive matters just on this route; the builder below does not use it.
    if (SceneObject* prototype = CopyablePrototype(name, rootActive)) {
        engine.HoldCreation();
        ObjectCloner cloner;
        SceneObject* made = cloner.Clone(*prototype, parent, rootActive);
        Finish(*made, place);
        engine.ReleaseCreation();
        return made;
    }
    engine.HoldCreation();
    ObjectBuilder builder;
    SceneObject* made = nullptr;
    try {
        made = builder.BuildTemplate(name, parent, "Instantiate('" + name + "')");
        // References are resolved after the whole template is built, so they can point at any
        // object in it. An error here is caught together with build errors.
        builder.ResolveRefs();
    } catch (const SceneError& e) {
        // Removes the partly built objects while creation is still held. The release must follow
        // on this path too, or the hold would stay in place.
        builder.DestroyBuilt();
        engine.ReleaseCreation();
        DebugLog::Error(e.what());
        return nullptr;
    }
    Finish(*made, place);
    engine.ReleaseCreation();
    return made;
}

SceneObject* FromLive(SceneObject* original, Transform* parent, const Placement& place) {
    if (!original || original->IsDestroyed()) {
        DebugLog::Error("Instantiate: the original object is gone");
        return nullptr;
    }
    // A template's prototype goes by the template's name, so it gets the same active flag and
    // fallback as a request by name.
    if (const TemplateData* t = Templates::OfPrototype(original)) return FromTemplate(t->name(), parent, place);
    Engine& engine = Engine::Get();
    engine.HoldCreation();
    ObjectCloner cloner;
    SceneObject* made = cloner.Clone(*original, parent);
    // With neither a placement nor a parent, the copy takes over the original's position and
    // rotation. A given placement skips this, as Finish sets it.
    if (!place.given && !parent) {
        made->transform().SetPosition(original->transform().position());
        made->transform().SetRotation(original->transform().rotation());
    }
    Finish(*made, place);
    engine.ReleaseCreation();
    return made;
}
}  // namespace

SceneObject* Instantiate(const TemplateRef& original, Transform* parent) {
    return FromTemplate(original.name, parent, {});
}

SceneObject* Instantiate(const TemplateRef& original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent) {
    // The leading true marks the placement as given; the overloads without a position pass an
    // empty one.
    return FromTemplate(original.name, parent, {true, position, rotation});
}

SceneObject* Instantiate(const std::string& templateName, Transform* parent) {
    return FromTemplate(templateName, parent, {});
}

SceneObject* Instantiate(const std::string& templateName, const Vector3& position, const Quaternion& rotation,
                         Transform* parent) {
    return FromTemplate(templateName, parent, {true, position, rotation});
}

SceneObject* Instantiate(SceneObject* original, Transform* parent) { return FromLive(original, parent, {}); }

SceneObject* Instantiate(SceneObject* original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent) {
    return FromLive(original, parent, {true, position, rotation});
}

}  // namespace engine
