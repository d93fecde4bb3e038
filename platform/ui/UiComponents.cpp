/*
 * Binds the widgets' scene-file names to their classes, supplies the transform for user-interface
 * objects and checks handler names against the registry. Handlers have to be registered before
 * ValidateUiHandlers runs, or it reports their names as unknown.
 */
#include "platform/ui/UiComponents.h"

#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace engine {

void RegisterUiComponents() {
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<Text>("Text");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Toggle>("Toggle");
    ComponentRegistry::Register<ScrollRect>("ScrollRect");
    ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
    ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter");
    ComponentRegistry::Register<Mask>("Mask");
    ComponentRegistry::Register<EventSystem>("EventSystem");
}

std::unique_ptr<Transform> MakeRectTransform() { return std::make_unique<RectTransform>(); }

// The verdict is kept in `ok`, outside the visitor. The visitor returns at the first bad name on
// an object, so error describes that widget and not a later one beside it.
bool ValidateUiHandlers(const SceneObject& root, std::string* error) {
    bool ok = true;
    root.VisitSubtree(true, [&](const SceneObject& o) {
        for (Selectable* s : o.GetComponents<Selectable>()) {
            // An empty name passes, since CallHandler takes it to mean that there is nothing to
            // call.
            if (s->handler.empty() || ComponentRegistry::HasHandler(s->handler)) continue;
            // error may be null when only the verdict is wanted.
            if (error) *error = "'" + o.transform().Path() + "' names the unknown handler '" + s->handler + "'";
            ok = false;
            return false;
        }
        return true;
    });
    return ok;
}

}  // namespace engine
