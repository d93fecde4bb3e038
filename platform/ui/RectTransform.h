#pragma once
// The transform of a user-interface object: a rectangle placed inside its
// parent's rectangle by anchors (fractions of the parent's size), a pivot
// (fraction of its own size), an anchored position (pivot offset from the
// anchor reference point) and a size delta (size beyond the anchors' span).
// Units are canvas units (see CanvasScaler.h). Local scale and rotation are
// those of Transform.
//
// The anchored position is kept when the parent's rectangle changes or when
// the object is re-parented with worldPositionStays false; a move through the
// Transform calls (local or world position) is read back as a new anchored
// position.
#include <array>

#include "platform/Transform.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"
#include "platform/ui/Rect.h"

namespace engine {

class RectTransform : public Transform {
public:
    RectTransform() = default;

    const Vector2& anchorMin() const { return anchorMin_; }
    const Vector2& anchorMax() const { return anchorMax_; }
    const Vector2& pivot() const { return pivot_; }
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(const Vector2& v);
    void SetAnchorMax(const Vector2& v);
    void SetAnchors(const Vector2& min, const Vector2& max);
    void SetPivot(const Vector2& v);
    void SetSizeDelta(const Vector2& v);

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& p);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& p);

    // The rectangle in its own local space (pivot at the origin).
    Rect rect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    std::array<Vector3, 4> GetLocalCorners() const;

    // The nearest rect-transform ancestor, or null.
    RectTransform* parentRect() const;

    // Brings the local position in line with the anchored position after a
    // change of the parent's rectangle or of the parent itself; the rectangle
    // getters do it on their own. Ancestors first.
    void SyncChain() const;

    void VisitFields(FieldVisitor& v) override;

private:
    void Sync() const;
    Vector2 AnchorReference() const;
    template <class F> void ChangeRect(F&& change);
    void SyncChildren();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    mutable Vector2 anchored_;
    mutable Vector2 syncedLocal_;
    mutable const Transform* syncedParent_ = nullptr;
    mutable bool synced_ = false;
};

}  // namespace engine
