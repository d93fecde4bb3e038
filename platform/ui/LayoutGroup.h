#pragma once
// Base of the components that place the active rect-transform children of
// their object. The layout pass (UiSystem::UpdateLayout, run before a
// frame's pointer events, when it has any, and before drawing) calls
// SetLayout deepest first; code may call it to see the result at once. A
// group whose own size its parent's group sets places its children by that
// size only in the next pass.
// Placed children get top-left anchors and their anchored positions from
// the layout.
#include <vector>

#include "platform/Component.h"
#include "platform/Vector2.h"
#include "platform/ui/TextAnchor.h"

namespace engine {

class RectTransform;

class LayoutGroup : public Component {
public:
    int paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual void SetLayout() = 0;
    // The size the children need, padding included.
    virtual Vector2 PreferredSize() const = 0;

    void VisitFields(FieldVisitor& v) override;

protected:
    RectTransform* rectTransform() const;
    std::vector<RectTransform*> LayoutChildren() const;
    // Offset of content `required` long (padding excluded) along axis 0 (x,
    // from the left) or 1 (y, from the top), by the child alignment.
    float StartOffset(int axis, float required) const;
    // Places child along axis at pos from the left or top edge, with size
    // along that axis (a negative size keeps the child's own).
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
};

}  // namespace engine
