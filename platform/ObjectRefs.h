#pragma once
// Null-safe one-line operations on a scene object that may be missing: a
// configured ObjectRef field the scene leaves empty, or an object that is gone.
#include <string>

#include "platform/FieldVisitor.h"

namespace engine {

class SceneObject;
class Transform;

class ObjectRefs {
public:
    // Sets the object's own active flag; nothing when there is no object.
    static void SetActive(const ObjectRef<SceneObject>& object, bool active);
    // The object exists and its own active flag is set.
    static bool IsShown(const ObjectRef<SceneObject>& object);
    // Writes the text of the object's text widget or world text; false when
    // there is no object or it has neither.
    static bool SetText(SceneObject* object, const std::string& text);
    static bool SetText(const ObjectRef<SceneObject>& object, const std::string& text) {
        return SetText(object.Get(), text);
    }
    // Destroys every child of `parent` at once (SceneObject::DestroyImmediate),
    // so that children added in the same frame are its only ones.
    static void DestroyChildrenNow(Transform* parent);
};

}  // namespace engine
