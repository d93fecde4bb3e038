/*
 * Scrolls by writing the content's anchored position, with limits measured in the view's local
 * space. A drag rebuilds the position from where pointer and content started, while OnLateUpdate
 * measures the velocity; after the release the same method coasts on that velocity or springs
 * back. Offset, the correction that closes a gap between a content edge and the view edge, serves
 * dragging, springing and clamping alike.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {
// Seconds; a shorter smoothing time is taken as this one.
constexpr float kMinSmoothTime = 1e-4f;

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Turns the distance pulled past the edge into the distance shown, which approaches viewSize but
// does not reach it: 100 past the edge of a 200 view gives (1 - 1/1.275) * 200, about 43. The sign
// is kept, and an empty view gives 0 instead of a division by zero.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    float magnitude = (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize;
    return overStretching < 0 ? -magnitude : magnitude;
}

float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(kMinSmoothTime, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // A step that would pass the target stops on it: going from 0 to 10, a result of 10.4 becomes
    // 10 with speed 0.
    if ((target - current > 0) == (output > target)) {
        output = target;
        speed = dt > 0 ? (output - target) / dt : 0;
    }
    return output;
}

}  // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return dynamic_cast<RectTransform*>(&transform());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    RectTransform* view = View();
    if (!view) return {};
    Rect r = view->rect();
    return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* view = View();
    RectTransform* c = content.Get();
    // Without content the view's own bounds are returned, so nothing counts as hidden or out of
    // place.
    if (!view || !c) return ViewBounds();
    const float inf = std::numeric_limits<float>::infinity();
    Bounds b{{inf, inf}, {-inf, -inf}};
    // The corners go through world space so that the content's scale and rotation count; the
    // result is the upright box around them.
    for (const Vector3& corner : c->GetWorldCorners()) {
        Vector3 p = view->InverseTransformPoint(corner);
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    // Content smaller than the view grows to the view's size about its pivot.
    Bounds view_ = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        float excess = At(view_.size(), axis) - At(b.size(), axis);
        if (excess <= 0) continue;
        // For a view from -100 to 100 and content from 50 to 100 with pivot 1, the excess is 150
        // and the centre moves from 75 to 0: the box becomes -100 to 100 and its top edge stays
        // put.
        float centre = (At(b.min, axis) + At(b.max, axis)) * 0.5f - excess * (At(c->pivot(), axis) - 0.5f);
        float half = At(view_.size(), axis) * 0.5f;
        At(b.min, axis) = centre - half;
        At(b.max, axis) = centre + half;
    }
    return b;
}

// The correction needed if the content moved by delta from where it is now. With a view from 0 to
// 200 and content from 0 to 500, a delta of 30 opens a gap of 30 on the left and gives -30. As
// ContentBounds is at least as large as the view, gaps on both sides do not occur together; the
// 0.001 margin ignores rounding.
Vector2 ScrollRect::Offset(const Vector2& delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Bounds view = ViewBounds(), c = ContentBounds();
    if (horizontal) {
        float minOffset = view.min.x - (c.min.x + delta.x), maxOffset = view.max.x - (c.max.x + delta.x);
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (vertical) {
        float minOffset = view.min.y - (c.min.y + delta.y), maxOffset = view.max.y - (c.max.y + delta.y);
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vector2 now = c->anchoredPosition();
    // An axis that is switched off keeps its present position.
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (!(position == now)) c->SetAnchoredPosition(position);
}

float ScrollRect::NormalizedPosition(int axis) const {
    Bounds view = ViewBounds(), c = ContentBounds();
    float hidden = At(c.size(), axis) - At(view.size(), axis);
    // With nothing hidden there is no range to divide by, so the answer is one of the two ends.
    if (hidden <= 0) return At(view.min, axis) > At(c.min, axis) ? 1.0f : 0.0f;
    // A view from -100 to 100 over content from -400 to 100 hides 300, and (-100 + 400) / 300
    // gives 1, the top.
    return (At(view.min, axis) - At(c.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* rc = content.Get();
    // NaN is ignored, but values outside 0 to 1 are not clamped here.
    if (!rc || std::isnan(value)) return;
    Bounds view = ViewBounds(), c = ContentBounds();
    float hidden = At(c.size(), axis) - At(view.size(), axis);
    float wantedMin = At(view.min, axis) - value * hidden;
    Vector2 position = rc->anchoredPosition();
    // Shifts the anchored position by the distance between the wanted and the present lower edge.
    // This bypasses SetContentPosition, so it also moves an axis that is switched off for
    // dragging.
    float target = At(position, axis) + wantedMin - At(c.min, axis);
    if (std::fabs(At(position, axis) - target) > 0.01f) {
        At(position, axis) = target;
        rc->SetAnchoredPosition(position);
        // A jump ends the coasting on its axis, which would otherwise carry the content on from
        // the new place.
        At(velocity_, axis) = 0;
    }
}

// Measures the pointer in the view's space, which the content's own movement does not disturb; out
// is written only on success.
bool ScrollRect::PointerInView(const Vector2& screen, Vector2& out) const {
    Canvas* canvas = Canvas::RootCanvasOf(transform());
    RectTransform* view = View();
    if (!canvas || !view) return false;
    Vector3 local = view->InverseTransformPoint(canvas->ScreenToWorld(screen));
    out = {local.x, local.y};
    return true;
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
    if (!IsLive() || !content.Get() || !PointerInView(e.position, pointerStart_)) return;
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    Vector2 local;
    if (!dragging_ || !IsLive() || !content.Get() || !PointerInView(e.position, local)) return;
    // Worked out from the start of the drag and not from the last event, so rounding and edge
    // corrections do not add up, and the content follows the pointer again once it returns.
    Vector2 position = contentStart_ + (local - pointerStart_);
    Vector2 offset = Offset(position - content->anchoredPosition());
    position += offset;
    // position now sits at the edge; Elastic gives part of the excess back. Pulled 100 too far in
    // a 200 view, offset is -100 and the content ends about 43 past the edge.
    if (movementType == MovementType::Elastic) {
        Bounds view = ViewBounds();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.size().y);
    }
    SetContentPosition(position);
}

// The velocity stays, for OnLateUpdate to coast with.
void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDisable() {
    // SendDrag skips components that are not live, so OnEndDrag may not arrive after this; the
    // drag is ended here.
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::OnLateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    const float dt = Time::UnscaledDeltaTime();
    // The velocity measurement below divides by dt.
    if (dt <= 0) return;
    Vector2 offset = Offset({});
    if (!dragging_ && (!(offset == Vector2{}) || !(velocity_ == Vector2{}))) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = At(velocity_, axis);
            if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
                float p = At(position, axis);
                // The spring starts with the velocity left from the drag or the coasting, so the
                // motion has no break at the edge.
                At(position, axis) = SmoothDamp(p, p + At(offset, axis), v, elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // The power makes the decay independent of the frame rate: at 0.135, a speed of
                // 1000 falls to 135 after one second, in however many steps. Below 1 unit per
                // second it stops.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                At(position, axis) += v * dt;
            } else {
                v = 0;
            }
        }
        // Offset takes the planned move as its delta, so the step is cut back before it is
        // applied.
        if (movementType == MovementType::Clamped) position += Offset(position - c->anchoredPosition());
        SetContentPosition(position);
    }
    if (dragging_ && inertia) {
        Vector2 moved = (c->anchoredPosition() - previousPosition_) / dt;
        // Blends the measured speed in by ten times dt, at most fully: a 0.02 second frame takes
        // 20 percent of the difference. One uneven frame before the release thus has less effect
        // on the coasting.
        velocity_ = velocity_ + (moved - velocity_) * std::min(1.0f, dt * 10);
    }
    if (!horizontal) velocity_.x = 0;
    if (!vertical) velocity_.y = 0;
    // Stored outside drags as well, so the first frame of a drag measures only the movement since
    // the last update.
    previousPosition_ = c->anchoredPosition();
}

void ScrollRect::VisitFields(FieldVisitor& v) {
    v.Field("content", content);
    v.Field("viewport", viewport);
    v.Field("horizontal", horizontal);
    v.Field("vertical", vertical);
    v.Field("movementType", movementType);
    v.Field("elasticity", elasticity);
    v.Field("inertia", inertia);
    v.Field("decelerationRate", decelerationRate);
}

}  // namespace engine
