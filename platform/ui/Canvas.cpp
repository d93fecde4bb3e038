/*
 * Sizes a root canvas to the screen and converts points between screen pixels, canvas units and
 * world space. Refresh stores the scale factor that the conversions read, so a changed scaler
 * reaches them only after another Refresh. The world conversions chain the canvas transform with
 * the screen mapping.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/FieldVisitor.h"
#include "platform/Mathf.h"
#include "platform/SceneObject.h"
#include "platform/Screen.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace engine {

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

Vector2 Canvas::size() const {
    RectTransform* r = rectTransform();
    return r ? r->rect().size() : Vector2{Screen::width / scaleFactor_, Screen::height / scaleFactor_};
}

void Canvas::Refresh() {
    const float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
    CanvasScaler* scaler = GetComponent<CanvasScaler>();
    scaleFactor_ = (scaler && scaler->enabled()) ? scaler->ComputeScaleFactor(w, h) : 1.0f;
    RectTransform* r = rectTransform();
    // A nested canvas has its scale factor updated by now; only its rectangle and world scale are
    // left alone.
    if (!r || RootCanvasOf(transform()) != this) return;  // a nested canvas keeps its own layout
    r->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    r->SetPivot({0.5f, 0.5f});
    Vector2 units{w / scaleFactor_, h / scaleFactor_};
    r->SetSizeDelta(units);
    if (units.y > 0 && worldHeight > 0) {
        // On a 540 x 960 screen at scale factor 2 the canvas is 480 units tall, so a worldHeight
        // of 10 gives s = 10 / 480, about 0.0208.
        float s = worldHeight / units.y;
        if (!(r->localScale() == Vector3{s, s, s})) r->SetLocalScale({s, s, s});
    }
}

Vector2 Canvas::CanvasToScreen(const Vector2& local) const {
    // On a 540 x 960 screen at scale factor 2, local (10, 20) becomes (270 + 20, 480 - 40) = (290,
    // 440).
    return {Screen::width * 0.5f + local.x * scaleFactor_, Screen::height * 0.5f - local.y * scaleFactor_};
}

Vector2 Canvas::ScreenToCanvas(const Vector2& screen) const {
    return {(screen.x - Screen::width * 0.5f) / scaleFactor_, (Screen::height * 0.5f - screen.y) / scaleFactor_};
}

Vector2 Canvas::WorldToScreen(const Vector3& world) const {
    Vector3 local = transform().InverseTransformPoint(world);
    // Dropping local.z projects along the canvas's own z axis, not along a camera's line of sight.
    return CanvasToScreen({local.x, local.y});
}

Vector3 Canvas::ScreenToWorld(const Vector2& screen) const {
    Vector2 local = ScreenToCanvas(screen);
    return transform().TransformPoint({local.x, local.y, 0});
}

void Canvas::PlaceInFrontOf(const Transform& camera, float fovDegrees, float distance) {
    transform().SetPosition(camera.position() + camera.forward() * distance);
    transform().SetRotation(camera.rotation());
    // The height seen at that distance: 60 degrees at distance 10 gives 20 * tan(30 degrees),
    // about 11.55.
    worldHeight = 2.0f * distance * std::tan(fovDegrees * 0.5f * Mathf::Deg2Rad);
    Refresh();
}

Canvas* Canvas::RootCanvasOf(const Transform& t) {
    Canvas* found = nullptr;
    // The walk goes on to the top after a hit, so the last canvas found is the outermost.
    for (const Transform* p = &t; p; p = p->parent())
        if (Canvas* c = p->sceneObject().GetComponent<Canvas>()) found = c;
    return found;
}

void Canvas::VisitFields(FieldVisitor& v) {
    v.Field("sortingOrder", sortingOrder);
    v.Field("worldHeight", worldHeight);
}

}  // namespace engine
