/*
 * Stacks children by moving a y position down by each height plus spacing. SetLayout takes the
 * height of the whole stack from PreferredSize first, because the starting position depends on it.
 */
#include "platform/ui/VerticalLayoutGroup.h"

#include <algorithm>

#include "platform/FieldVisitor.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void VerticalLayoutGroup::SetLayout() {
    RectTransform* self = rectTransform();
    if (!self) return;
    std::vector<RectTransform*> children = LayoutChildren();
    Vector2 preferred = PreferredSize();
    // PreferredSize includes the padding, which is taken off again so that StartOffset gets the
    // height of the stack alone.
    float y = StartOffset(1, preferred.y - static_cast<float>(paddingTop + paddingBottom));
    const float innerWidth = self->rect().width - static_cast<float>(paddingLeft + paddingRight);
    for (RectTransform* child : children) {
        if (childControlWidth) SetChildAlongAxis(*child, 0, static_cast<float>(paddingLeft), innerWidth);
        else SetChildAlongAxis(*child, 0, StartOffset(0, child->rect().width), -1);
        SetChildAlongAxis(*child, 1, y, -1);
        y += child->rect().height + spacing;
    }
}

Vector2 VerticalLayoutGroup::PreferredSize() const {
    float width = 0, height = 0;
    std::vector<RectTransform*> children = LayoutChildren();
    for (RectTransform* child : children) {
        Rect r = child->rect();
        width = std::max(width, r.width);
        height += r.height;
    }
    // There is one gap fewer than children: three of height 20 with spacing 5 need 70. The empty
    // test keeps the unsigned size() - 1 from wrapping.
    if (!children.empty()) height += spacing * static_cast<float>(children.size() - 1);
    return {width + static_cast<float>(paddingLeft + paddingRight),
            height + static_cast<float>(paddingTop + paddingBottom)};
}

void VerticalLayoutGroup::VisitFields(FieldVisitor& v) {
    LayoutGroup::VisitFields(v);
    v.Field("spacing", spacing);
    v.Field("childControlWidth", childControlWidth);
}

}  // namespace engine
