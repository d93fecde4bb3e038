/*
 * Runs the handler a widget names and reports whether the widget outlived the call, so that
 * callers know if they may still touch its members.
 */
#include "platform/ui/Selectable.h"

#include "platform/ComponentRegistry.h"
#include "platform/DebugLog.h"
#include "platform/FieldVisitor.h"
#include "platform/SceneObject.h"

namespace engine {

bool Selectable::CallHandler() {
    const std::string name = handler;
    if (name.empty()) return true;
    // The handler may destroy this widget, so the result is read through the reference taken here.
    Ref<Selectable> self(this);
    if (const ComponentRegistry::Handler* h = ComponentRegistry::FindHandler(name)) {
        ComponentRegistry::Handler call = *h;  // the handler may replace the registration
        call(sceneObject());
    } else {
        DebugLog::Error("'" + transform().Path() + "': no handler named '" + name + "'");
    }
    return self && !self->IsDestroyed();
}

void Selectable::VisitFields(FieldVisitor& v) {
    v.Field("interactable", interactable);
    v.Field("handler", handler);
}

}  // namespace engine
