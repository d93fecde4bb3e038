#pragma once
// Places the children in a grid of equal cells, row by row (startAxis
// Horizontal) or column by column, from startCorner. The number of columns
// (or rows) is fixed by the constraint or, when Flexible, as many as fit the
// object's width (height). The block of cells sits in the rectangle by the
// child alignment.
#include "platform/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void SetLayout() override;
    Vector2 PreferredSize() const override;

    void VisitFields(FieldVisitor& v) override;

private:
    // Columns and rows of the grid for n children.
    void CellCounts(int n, int& columns, int& rows) const;
};

}  // namespace engine
