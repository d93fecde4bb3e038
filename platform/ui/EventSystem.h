#pragma once
// The user-interface event system of a scene: it holds the selected object.
// Pressing the pointer on an interactable button or toggle selects its
// object; pressing elsewhere clears the selection. Pointer events themselves
// are dispatched by PointerDispatcher in the input phase of the frame loop.
#include "platform/Component.h"
#include "platform/Ref.h"

namespace engine {

class SceneObject;

class EventSystem : public Component {
public:
    // The most recently enabled live event system, or null.
    static EventSystem* current();

    SceneObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(SceneObject* object) { selected_.Reset(object); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<SceneObject> selected_;
};

}  // namespace engine
