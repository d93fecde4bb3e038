#pragma once
// A scroll view: drags move `content` inside `viewport` (its own rectangle
// when no viewport is set); after the release the content coasts with its
// velocity (content units per second, decaying by decelerationRate each
// second of real time) and, when Elastic, springs back inside the view.
// Normalised positions: vertical 1 shows the top of the content, 0 its
// bottom; horizontal 0 the left, 1 the right.
#include "platform/Component.h"
#include "platform/FieldVisitor.h"
#include "platform/Vector2.h"
#include "platform/ui/DragHandler.h"
#include "platform/ui/Rect.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component, public DragHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    ObjectRef<RectTransform> content;
    ObjectRef<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;

    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }

    const Vector2& velocity() const { return velocity_; }
    void SetVelocity(const Vector2& v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;

    void VisitFields(FieldVisitor& v) override;

protected:
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
    };
    RectTransform* View() const;
    bool PointerInView(const Vector2& screen, Vector2& out) const;
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;  // in the view's space, at least as large as the view
    Vector2 Offset(const Vector2& delta) const;
    void SetContentPosition(Vector2 position);
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 previousPosition_;
};

}  // namespace engine
