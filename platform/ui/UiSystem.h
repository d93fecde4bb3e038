#pragma once
// The user-interface pass over every canvas: layout, the draw list for the
// front-end and the pointer hit test. Screen coordinates are pixels, origin
// at the top-left corner, y down.
//
// Draw order: canvases by sortingOrder (then root order); inside a canvas,
// depth first in sibling order, an object's graphics before its children's.
// Later items draw over earlier ones. Only live graphics on rect-transform
// objects under a live canvas are listed; items wholly clipped away (off the
// screen or outside a Mask above them) are left out.
#include <array>
#include <vector>

#include "platform/ui/Rect.h"
#include "platform/Vector2.h"

namespace engine {

class Graphic;
class RectTransform;
class Selectable;
class SceneObject;
class Transform;

struct UiDrawItem {
    Graphic* graphic = nullptr;
    std::array<Vector2, 4> corners;  // screen: bottom-left, top-left, top-right, bottom-right of the rect
    Rect bounds;                     // screen box around the corners
    Rect clip;                       // draw only inside this (screen and masks)
};

class UiSystem {
public:
    // Sizes every canvas to the screen, then runs the fitters and layout
    // groups, deepest first.
    static void UpdateLayout();
    // Updates the layout, then lists what to draw, back to front.
    static std::vector<UiDrawItem> DrawList();
    // The front-most graphic with raycastTarget whose rect holds the point
    // (inside its clip), or null. Uses the layout as it stands.
    static Graphic* Raycast(const Vector2& screen);

    static std::array<Vector2, 4> ScreenCorners(const RectTransform& rect);
    static Rect ScreenRect(const RectTransform& rect);
    // The screen, narrowed by every Mask above t (t's own excluded).
    static Rect ClipRect(const Transform& t);

    // The first live selectable from the graphic's object upward: the widget
    // a press there goes to. Null when there is none.
    static Selectable* PressTargetOf(const Graphic* hit);
    // The first object from the graphic's object upward with a live drag handler.
    static SceneObject* DragTargetOf(const Graphic* hit);

    static bool QuadContains(const std::array<Vector2, 4>& quad, const Vector2& p);
    static float QuadArea(const std::array<Vector2, 4>& quad);
    // Square pixels; a widget with less area on the screen (scaled to zero) is hit by nothing.
    static constexpr float kMinScreenArea = 1e-6f;
};

}  // namespace engine
