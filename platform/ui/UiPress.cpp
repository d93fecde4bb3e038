/*
 * Finds the point where a press on a widget would land: it checks the widget's state, updates the
 * layout, clips the rectangle and casts a ray at the centre of what is left. CanPress and Press
 * both go through PressPoint, so they apply the same tests.
 */
#include "platform/ui/UiPress.h"

#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerDispatcher.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiSystem.h"

namespace engine {
namespace {
bool Fail(std::string* why, const Selectable& w, const std::string& reason) {
    if (why) *why = "'" + w.transform().Path() + "' " + reason;
    return false;
}
}  // namespace

bool PressPoint(const Selectable& w, Vector2* screen, std::string* why) {
    if (w.IsDestroyed()) return Fail(why, w, "is destroyed");
    if (!w.sceneObject().activeInHierarchy()) return Fail(why, w, "is inactive");
    if (!w.enabled()) return Fail(why, w, "is disabled");
    if (!w.interactable) return Fail(why, w, "is not interactable");
    Canvas* canvas = Canvas::RootCanvasOf(w.transform());
    if (!canvas || !canvas->IsLive()) return Fail(why, w, "is not under a live canvas");
    auto* rect = dynamic_cast<const RectTransform*>(&w.transform());
    if (!rect) return Fail(why, w, "has no rect transform");
    // The corners, the clip and the ray below use the layout as it stands, so it is brought up to
    // date first.
    UiSystem::UpdateLayout();
    if (UiSystem::QuadArea(UiSystem::ScreenCorners(*rect)) < UiSystem::kMinScreenArea)
        return Fail(why, w, "has no area on the screen (scaled to zero)");
    Rect shown = Rect::Intersect(UiSystem::ScreenRect(*rect), UiSystem::ClipRect(*rect));
    if (shown.Empty()) return Fail(why, w, "is off the screen or outside its mask");
    // A widget spanning x 0 to 100 with only 60 to 100 showing is pressed at x 80, not at its own
    // centre.
    Vector2 point = shown.center();
    Graphic* hit = UiSystem::Raycast(point);
    if (!hit) return Fail(why, w, "has nothing at its centre that receives the pointer");
    // A hit on a child's graphic, such as a label, counts too, because the target is searched
    // upward from the graphic.
    if (UiSystem::PressTargetOf(hit) != &w) return Fail(why, w, "is covered by '" + hit->transform().Path() + "'");
    if (screen) *screen = point;
    return true;
}

bool CanPress(const Selectable& w, std::string* why) { return PressPoint(w, nullptr, why); }

bool Press(Selectable& w) {
    Vector2 point;
    if (!PressPoint(w, &point, nullptr)) return false;
    return PointerDispatcher::Click(point);
}

}  // namespace engine
