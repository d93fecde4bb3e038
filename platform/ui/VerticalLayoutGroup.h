#pragma once
// Stacks the children from the top down, each at its own height, spacing
// apart; across, each child sits by the child alignment, or spans the width
// inside the padding when childControlWidth is set.
#include "platform/ui/LayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;

    void SetLayout() override;
    Vector2 PreferredSize() const override;

    void VisitFields(FieldVisitor& v) override;
};

}  // namespace engine
