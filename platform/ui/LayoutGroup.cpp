/*
 * Supplies the arithmetic layout groups share: which children take part, where a block of content
 * starts and how a child is set on one axis. A group can collect the children, take the start from
 * StartOffset and call SetChildAlongAxis per axis, with positions measured from the top-left
 * corner.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/FieldVisitor.h"
#include "platform/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

RectTransform* LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    for (Transform* child : transform().Children()) {
        const SceneObject& o = child->sceneObject();
        // Skipped children leave no gap, since a group counts only what is returned here.
        if (o.IsDestroyed() || !o.activeSelf()) continue;
        if (auto* r = dynamic_cast<RectTransform*>(child)) children.push_back(r);
    }
    return children;
}

float LayoutGroup::StartOffset(int axis, float required) const {
    RectTransform* self = rectTransform();
    float available = self ? (axis == 0 ? self->rect().width : self->rect().height) : 0;
    float padStart = static_cast<float>(axis == 0 ? paddingLeft : paddingTop);
    float padTotal = padStart + static_cast<float>(axis == 0 ? paddingRight : paddingBottom);
    float surplus = available - (required + padTotal);
    float fraction = axis == 0 ? AnchorFractionX(childAlignment) : AnchorFractionY(childAlignment);
    // Width 400, paddings 10 and 10, required 300 and fraction 0.5 give 10 + 80 * 0.5 = 50.
    // Oversized content makes the surplus negative, which can move the start before the padding.
    return padStart + surplus * fraction;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    child.SetAnchors({0, 1}, {0, 1});
    Vector2 delta = child.sizeDelta();
    // A negative size keeps the child's sizeDelta.
    if (size >= 0) {
        (axis == 0 ? delta.x : delta.y) = size;
        child.SetSizeDelta(delta);
    }
    // Read after the resize, because the pivot offset below depends on the new size.
    float own = axis == 0 ? child.rect().width : child.rect().height;
    Vector2 p = child.anchoredPosition();
    // The pivot's share of the size is added: pos 50, width 100 and pivot 0.5 give x = 100. On the
    // y axis pos grows downward but anchoredPosition upward, hence the minus signs.
    if (axis == 0) p.x = pos + own * child.pivot().x;
    else p.y = -pos - own * (1 - child.pivot().y);
    if (!(p == child.anchoredPosition())) child.SetAnchoredPosition(p);
}

void LayoutGroup::VisitFields(FieldVisitor& v) {
    v.Field("paddingLeft", paddingLeft);
    v.Field("paddingRight", paddingRight);
    v.Field("paddingTop", paddingTop);
    v.Field("paddingBottom", paddingBottom);
    v.Field("childAlignment", childAlignment);
}

}  // namespace engine
