/*
 * Computes rectangles on demand from anchors, pivot, size delta and the parent's rectangle. The
 * position is held twice, as the local position of Transform and as anchored_; syncedLocal_ keeps
 * the local x and y at their last agreement, which tells Sync which of the two has moved. Setters
 * that alter the rectangle first read pending moves above and below, then place this object and
 * its descendants again.
 */
#include "platform/ui/RectTransform.h"

#include <vector>

#include "platform/FieldVisitor.h"

namespace engine {

// Looks at the direct parent only: a plain Transform in between ends the chain, and the object
// below it is placed as if it had no parent rectangle.
RectTransform* RectTransform::parentRect() const { return dynamic_cast<RectTransform*>(parent()); }

Rect RectTransform::rect() const {
    Vector2 parentSize;
    if (RectTransform* p = parentRect()) parentSize = p->rect().size();
    // With a parent 800 wide, anchors 0 to 1 and a size delta of -20, w is 780, and a pivot of 0.5
    // puts x at -390. Without a parent rectangle the size is the size delta alone.
    float w = parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    float h = parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

// The point the anchored position is measured from, in the parent's space: the pivot fraction
// applied to the span between the anchors. Anchors 0.5 to 1 with pivot 0.5 give 0.75 of the
// parent's width, which is x = 200 in a parent running from -400 to 400.
Vector2 RectTransform::AnchorReference() const {
    RectTransform* p = parentRect();
    if (!p) return {};
    Rect r = p->rect();
    float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
    float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
    return {r.x + r.width * ax, r.y + r.height * ay};
}

void RectTransform::Sync() const {
    Vector3 local = localPosition();
    Vector2 ref = AnchorReference();
    // A local position that differs from the last synced one was moved from outside, and this move
    // wins; otherwise the anchored position is kept and the local one follows it. If the reference
    // goes from 200 to 300 with an anchored x of -10, local x goes from 190 to 290.
    if (local.x != syncedLocal_.x || local.y != syncedLocal_.y) {
        anchored_ = {local.x - ref.x, local.y - ref.y};  // moved through the Transform calls
    } else {
        Vector2 wanted = ref + anchored_;
        if (wanted.x != local.x || wanted.y != local.y) {
            const_cast<RectTransform*>(this)->SetLocalPosition({wanted.x, wanted.y, local.z});
            local = localPosition();
        }
    }
    syncedLocal_ = {local.x, local.y};
}

void RectTransform::SyncChain() const {
    std::vector<const RectTransform*> chain;
    for (const RectTransform* t = this; t; t = t->parentRect()) chain.push_back(t);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Sync();
}

namespace {
// Goes down through plain transforms too, so rect transforms beneath them are also reached.
void SyncBelow(Transform& t) {
    for (Transform* child : t.Children()) {
        if (auto* r = dynamic_cast<RectTransform*>(child)) r->SyncChain();
        SyncBelow(*child);
    }
}
}  // namespace

void RectTransform::SyncChildren() { SyncBelow(*this); }

template <class F> void RectTransform::ChangeRect(F&& change) {
    SyncChain();
    SyncChildren();  // every anchored position below is read before the rectangle moves
    change();
    // The object's own reference point depends on its anchors and pivot, so it is placed again
    // before its children.
    Sync();
    SyncChildren();
}

void RectTransform::SetAnchorMin(const Vector2& v) {
    if (!(v == anchorMin_)) ChangeRect([&] { anchorMin_ = v; });
}
void RectTransform::SetAnchorMax(const Vector2& v) {
    if (!(v == anchorMax_)) ChangeRect([&] { anchorMax_ = v; });
}
void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    if (!(min == anchorMin_ && max == anchorMax_))
        ChangeRect([&] {
            anchorMin_ = min;
            anchorMax_ = max;
        });
}
void RectTransform::SetPivot(const Vector2& v) {
    if (!(v == pivot_)) ChangeRect([&] { pivot_ = v; });
}
void RectTransform::SetSizeDelta(const Vector2& v) {
    if (!(v == sizeDelta_)) ChangeRect([&] { sizeDelta_ = v; });
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return anchored_;
}

void RectTransform::SetAnchoredPosition(const Vector2& p) {
    Sync();
    anchored_ = p;
    Vector2 ref = AnchorReference();
    SetLocalPosition({ref.x + p.x, ref.y + p.y, localPosition().z});
    // Marks the two positions as agreeing, so the next Sync does not take this write for an
    // outside move.
    syncedLocal_ = {localPosition().x, localPosition().y};
}

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 p = anchoredPosition();
    return {p.x, p.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(const Vector3& p) {
    Vector3 local = localPosition();
    SetLocalPosition({local.x, local.y, p.z});
    SetAnchoredPosition({p.x, p.y});
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    // TransformPoint depends on the ancestors' positions, so these must be in line first.
    SyncChain();
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& c : corners) c = TransformPoint(c);
    return corners;
}

void RectTransform::VisitFields(FieldVisitor& v) {
    // The visitor works on copies, and changed values go back through the setters so that the
    // hierarchy is placed again; unchanged values cause no work. The anchored position comes last,
    // when the anchors it is measured from are set.
    Vector2 amin = anchorMin_, amax = anchorMax_, piv = pivot_, size = sizeDelta_, pos = anchoredPosition();
    v.Field("anchorMin", amin);
    v.Field("anchorMax", amax);
    v.Field("pivot", piv);
    v.Field("sizeDelta", size);
    v.Field("anchoredPosition", pos);
    SetAnchors(amin, amax);
    SetPivot(piv);
    SetSizeDelta(size);
    if (!(pos == anchoredPosition())) SetAnchoredPosition(pos);
}

}  // namespace engine
