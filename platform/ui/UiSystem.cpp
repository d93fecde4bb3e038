/*
 * Lays out the canvases, flattens them into a list of graphics and finds what lies under a screen
 * point. Layout walks each live root canvas from the leaves up, then Collect walks it from the top
 * down and narrows the clip at each mask. DrawList and Raycast share that collected order: drawing
 * goes forward through it and hit testing backward, so the graphic drawn last is hit first.
 * Raycast does not update the layout, so callers that changed something run UpdateLayout before
 * it.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/DragHandler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace engine {
namespace {

Rect ScreenArea() { return {0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)}; }

Rect BoundsOf(const std::array<Vector2, 4>& c) {
    float x0 = c[0].x, y0 = c[0].y, x1 = x0, y1 = y0;
    for (const Vector2& p : c) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

// Tests the object's own flag only. That is enough here because the walks start at visible roots
// and do not enter a hidden object, so its descendants are not reached.
bool Visible(const SceneObject& o) { return !o.IsDestroyed() && o.activeSelf(); }

std::vector<Canvas*> RootCanvases() {
    std::vector<Canvas*> canvases;
    for (Transform* root : Engine::Get().RootTransforms()) {
        const SceneObject& o = root->sceneObject();
        if (!Visible(o)) continue;
        Canvas* c = o.GetComponent<Canvas>();
        if (c && c->IsLive()) canvases.push_back(c);
    }
    // The sort is stable so that canvases with equal sortingOrder keep the order of their roots.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

void Layout(Transform& t) {
    if (auto* r = dynamic_cast<RectTransform*>(&t)) r->SyncChain();
    // Iterates over a copy, so a change to the child list during the recursion cannot invalidate
    // the loop.
    for (Transform* child : std::vector<Transform*>(t.Children()))
        if (Visible(child->sceneObject())) Layout(*child);
    SceneObject& o = t.sceneObject();
    // Runs after the children, whose own fitters and groups have then finished, and before the
    // group, which then works from the size the fitter leaves.
    if (auto* fitter = o.GetComponent<ContentSizeFitter>(); fitter && fitter->IsLive()) fitter->Fit();
    if (auto* group = o.GetComponent<LayoutGroup>(); group && group->IsLive()) group->SetLayout();
}

void Collect(Transform& t, const Canvas& canvas, const Rect& clip, std::vector<UiDrawItem>& out) {
    SceneObject& o = t.sceneObject();
    auto* rect = dynamic_cast<RectTransform*>(&t);
    if (rect) {
        std::array<Vector2, 4> corners;
        std::array<Vector3, 4> world = rect->GetWorldCorners();
        for (int i = 0; i < 4; ++i) corners[i] = canvas.WorldToScreen(world[i]);
        Rect bounds = BoundsOf(corners);
        // Only this object's graphics are skipped when it is clipped away; the children are still
        // visited, since they may lie outside their parent's rectangle.
        if (!Rect::Intersect(bounds, clip).Empty()) {
            for (Graphic* g : o.GetComponents<Graphic>())
                if (g->IsLive()) out.push_back({g, corners, bounds, clip});
        }
        Rect inner = clip;
        // A mask narrows the clip for its children, not for its own graphics. It does so by its
        // bounding box, so a rotated mask clips to an upright rectangle.
        if (Mask* m = o.GetComponent<Mask>(); m && m->IsLive()) inner = Rect::Intersect(clip, bounds);
        for (Transform* child : t.Children())
            if (Visible(child->sceneObject())) Collect(*child, canvas, inner, out);
        return;
    }
    // Without a rect transform an object lists nothing, and a mask on it has no effect; its
    // children inherit the clip unchanged.
    for (Transform* child : t.Children())
        if (Visible(child->sceneObject())) Collect(*child, canvas, clip, out);
}

std::vector<UiDrawItem> CollectAll() {
    std::vector<UiDrawItem> items;
    for (Canvas* c : RootCanvases()) Collect(c->transform(), *c, ScreenArea(), items);
    return items;
}

// The sign tells on which side of the line from a to b the point p lies; 0 means on the line.
float Cross(const Vector2& a, const Vector2& b, const Vector2& p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

}  // namespace

void UiSystem::UpdateLayout() {
    for (Canvas* c : RootCanvases()) {
        c->Refresh();
        Layout(c->transform());
    }
}

std::vector<UiDrawItem> UiSystem::DrawList() {
    UpdateLayout();
    return CollectAll();
}

// Shoelace formula. Corners (0,0), (0,3), (4,3), (4,0) sum to -24, which gives an area of 12; the
// absolute value makes the winding irrelevant.
float UiSystem::QuadArea(const std::array<Vector2, 4>& q) {
    float twice = 0;
    for (int i = 0; i < 4; ++i) {
        const Vector2& a = q[i];
        const Vector2& b = q[(i + 1) % 4];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) * 0.5f;
}

bool UiSystem::QuadContains(const std::array<Vector2, 4>& q, const Vector2& p) {
    // When all corners fall on one point every cross product is 0, and the test below would accept
    // any point.
    if (QuadArea(q) < kMinScreenArea) return false;
    bool positive = false, negative = false;
    for (int i = 0; i < 4; ++i) {
        float c = Cross(q[i], q[(i + 1) % 4], p);
        positive |= c > 0;
        negative |= c < 0;
    }
    // Inside means that no two edges see the point on opposite sides. This holds for convex quads
    // of either winding, and a point on an edge counts as inside.
    return !(positive && negative);
}

Graphic* UiSystem::Raycast(const Vector2& screen) {
    std::vector<UiDrawItem> items = CollectAll();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->graphic->raycastTarget || !it->clip.Contains(screen)) continue;
        if (QuadContains(it->corners, screen)) return it->graphic;
    }
    return nullptr;
}

std::array<Vector2, 4> UiSystem::ScreenCorners(const RectTransform& rect) {
    std::array<Vector2, 4> corners;
    Canvas* canvas = Canvas::RootCanvasOf(rect);
    std::array<Vector3, 4> world = rect.GetWorldCorners();
    // Without a canvas only y is flipped: on a screen 600 high, world y 100 becomes 500.
    for (int i = 0; i < 4; ++i)
        corners[i] = canvas ? canvas->WorldToScreen(world[i]) : Vector2{world[i].x, Screen::height - world[i].y};
    return corners;
}

Rect UiSystem::ScreenRect(const RectTransform& rect) { return BoundsOf(ScreenCorners(rect)); }

// Climbs the parents to reach the clip that Collect builds on its way down, so the two must treat
// masks alike.
Rect UiSystem::ClipRect(const Transform& t) {
    Rect clip = ScreenArea();
    for (const Transform* p = t.parent(); p; p = p->parent()) {
        Mask* m = p->sceneObject().GetComponent<Mask>();
        auto* r = dynamic_cast<const RectTransform*>(p);
        if (m && m->IsLive() && r) clip = Rect::Intersect(clip, ScreenRect(*r));
    }
    return clip;
}

Selectable* UiSystem::PressTargetOf(const Graphic* hit) {
    if (!hit) return nullptr;
    // A disabled selectable is passed over and the search goes on upward, but a live one that is
    // not interactable still ends it.
    for (const Transform* t = &hit->transform(); t; t = t->parent())
        for (Selectable* s : t->sceneObject().GetComponents<Selectable>())
            if (s->IsLive()) return s;
    return nullptr;
}

SceneObject* UiSystem::DragTargetOf(const Graphic* hit) {
    if (!hit) return nullptr;
    for (const Transform* t = &hit->transform(); t; t = t->parent())
        for (const auto& c : t->sceneObject().Components())
            if (c && c->IsLive() && dynamic_cast<DragHandler*>(c.get())) return &t->sceneObject();
    return nullptr;
}

}  // namespace engine
