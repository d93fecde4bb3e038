/*
 * Small operations on scene objects that first check for a missing object and then do nothing or
 * return false.
 */
#include "platform/ObjectRefs.h"

#include "platform/SceneObject.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Text.h"

namespace engine {

void ObjectRefs::SetActive(const ObjectRef<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

bool ObjectRefs::IsShown(const ObjectRef<SceneObject>& object) { return object && object->activeSelf(); }

// A Text component takes precedence: when the object also has a WorldText, that one is left
// unchanged.
bool ObjectRefs::SetText(SceneObject* object, const std::string& text) {
    if (!object) return false;
    if (auto* widget = object->GetComponent<Text>()) {
        widget->text = text;
        return true;
    }
    if (auto* world = object->GetComponent<WorldText>()) {
        world->text = text;
        return true;
    }
    return false;
}

void ObjectRefs::DestroyChildrenNow(Transform* parent) {
    if (!parent) return;
    // The count is read afresh each round, so the loop ends only because DestroyImmediate detaches
    // the child before it returns.
    while (parent->childCount() > 0)
        SceneObject::DestroyImmediate(&parent->GetChild(parent->childCount() - 1)->sceneObject());
}

}  // namespace engine
