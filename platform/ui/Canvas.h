#pragma once
// The root of a user-interface tree. Its object carries a RectTransform that
// the canvas sizes to the screen in canvas units (screen pixels divided by the
// CanvasScaler's scale factor, or by 1 without a scaler); children lay out in
// that rectangle. The canvas rectangle is centred on its object's origin.
//
// World placement: the root's local scale is set so that the canvas is
// worldHeight world units tall; its position and rotation are free, so the
// canvas can stand in front of a camera (PlaceInFrontOf). Screen mapping goes
// through canvas-local space and does not depend on that placement.
//
// Screen coordinates are pixels with the origin at the top-left corner of the
// window and y growing downward (as the pointer reports them).
#include "platform/Component.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace engine {

class RectTransform;
class Transform;

class Canvas : public Component {
public:
    int sortingOrder = 0;       // higher draws later (on top)
    float worldHeight = 10.0f;  // world units from the bottom to the top edge

    RectTransform* rectTransform() const;
    // Pixels per canvas unit, as of the last Refresh.
    float scaleFactor() const { return scaleFactor_; }
    // The canvas size in canvas units.
    Vector2 size() const;

    // Sizes the root rectangle to the screen and sets the world scale (a
    // canvas below another canvas is left as it is).
    void Refresh();

    // Canvas-local point (units, y up, origin at the centre) to screen pixels and back.
    Vector2 CanvasToScreen(const Vector2& local) const;
    Vector2 ScreenToCanvas(const Vector2& screen) const;
    // A world point, projected onto the canvas plane, to screen pixels; and a
    // screen point to the world point on the canvas plane.
    Vector2 WorldToScreen(const Vector3& world) const;
    Vector3 ScreenToWorld(const Vector2& screen) const;

    // Stands the canvas distance units in front of the camera, facing it and
    // filling a vertical field of view of fovDegrees.
    void PlaceInFrontOf(const Transform& camera, float fovDegrees, float distance);

    // The outermost canvas above (or on) t, or null.
    static Canvas* RootCanvasOf(const Transform& t);

    void VisitFields(FieldVisitor& v) override;

protected:
    void OnEnable() override { Refresh(); }

private:
    float scaleFactor_ = 1;
};

}  // namespace engine
