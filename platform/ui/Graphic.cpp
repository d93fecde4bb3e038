/*
 * Looks up a graphic's rectangle and outermost canvas on each call instead of caching them, so a
 * change of parent needs no update here.
 */
#include "platform/ui/Graphic.h"

#include "platform/FieldVisitor.h"
#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

Canvas* Graphic::canvas() const { return Canvas::RootCanvasOf(transform()); }

void Graphic::VisitFields(FieldVisitor& v) {
    v.Field("color", color);
    v.Field("raycastTarget", raycastTarget);
}

}  // namespace engine
