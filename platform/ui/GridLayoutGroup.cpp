/*
 * Places layout children in a grid of equal cells and reports the size the grid would like.
 * CellCounts turns the constraint into column and row counts for both tasks. SetLayout then trims
 * them to the cells in use, aligns that block and positions each child, while PreferredSize only
 * measures.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/FieldVisitor.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {
// Rounds up for positive b: CeilDiv(7, 3) is (7 + 2) / 3 = 3.
int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }
}  // namespace

void GridLayoutGroup::CellCounts(int n, int& columns, int& rows) const {
    RectTransform* self = rectTransform();
    Rect r = self ? self->rect() : Rect{};
    const int count = std::max(1, constraintCount);
    auto fit = [](float available, float cell, float space) {
        float step = cell + space;
        // A step of zero or less cannot be divided into the space, so one cell is used.
        if (step <= 0) return 1;
        // A line of k cells has only k - 1 gaps, so one spacing is added before dividing: 320
        // available, cells of 100 and spacing 10 give floor(330.001 / 110) = 3. The 0.001 keeps
        // float rounding from losing a cell at an exact fit.
        return std::max(1, static_cast<int>(std::floor((available + space + 0.001f) / step)));
    };
    switch (constraint) {
        case Constraint::FixedColumnCount:
            columns = count;
            rows = CeilDiv(n, columns);
            break;
        case Constraint::FixedRowCount:
            rows = count;
            columns = CeilDiv(n, rows);
            break;
        case Constraint::Flexible:
            columns = fit(r.width - static_cast<float>(paddingLeft + paddingRight), cellSize.x, spacing.x);
            rows = fit(r.height - static_cast<float>(paddingTop + paddingBottom), cellSize.y, spacing.y);
            break;
    }
    // With no children CeilDiv gives 0; SetLayout divides by these counts, so neither may stay
    // below 1.
    columns = std::max(1, columns);
    rows = std::max(1, rows);
}

void GridLayoutGroup::SetLayout() {
    std::vector<RectTransform*> children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    int columns = 1, rows = 1;
    CellCounts(n, columns, rows);
    int perMain = startAxis == Axis::Horizontal ? columns : rows;
    int actualColumns, actualRows;
    if (startAxis == Axis::Horizontal) {
        // Alignment uses the occupied block, not the whole capacity: 2 children where 5 columns
        // fit make a block 2 columns wide.
        actualColumns = std::clamp(columns, 1, n);
        actualRows = std::clamp(rows, 1, CeilDiv(n, perMain));
    } else {
        actualRows = std::clamp(rows, 1, n);
        actualColumns = std::clamp(columns, 1, CeilDiv(n, perMain));
    }
    float requiredX = actualColumns * cellSize.x + (actualColumns - 1) * spacing.x;
    float requiredY = actualRows * cellSize.y + (actualRows - 1) * spacing.y;
    float startX = StartOffset(0, requiredX), startY = StartOffset(1, requiredY);
    const int corner = static_cast<int>(startCorner);
    for (int i = 0; i < n; ++i) {
        int x = startAxis == Axis::Horizontal ? i % perMain : i / perMain;
        int y = startAxis == Axis::Horizontal ? i / perMain : i % perMain;
        // The low bit of the corner means right and the next bit lower, so the Corner values must
        // keep their numbers. With 3 actual columns, x = 0 mirrors to 2.
        if (corner % 2 == 1) x = actualColumns - 1 - x;
        if (corner / 2 == 1) y = actualRows - 1 - y;
        SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 0, startX + (cellSize.x + spacing.x) * x, cellSize.x);
        SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 1, startY + (cellSize.y + spacing.y) * y, cellSize.y);
    }
}

Vector2 GridLayoutGroup::PreferredSize() const {
    const int n = static_cast<int>(LayoutChildren().size());
    int columns = 1, rows = 1;
    if (constraint == Constraint::Flexible) {
        CellCounts(n, columns, rows);
        // Width and height follow different rules: the width assumes a near-square grid, the
        // height the columns that fit the current width. With 10 children and 5 fitting columns,
        // rows is 2 and columns becomes 4.
        int squareColumns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
        rows = CeilDiv(n, columns);
        columns = squareColumns;
    } else {
        CellCounts(n, columns, rows);
    }
    // An empty grid asks for its padding alone.
    if (n == 0) columns = rows = 0;
    auto extent = [](int cells, float cell, float space) { return cells > 0 ? cells * cell + (cells - 1) * space : 0; };
    return {static_cast<float>(paddingLeft + paddingRight) + extent(columns, cellSize.x, spacing.x),
            static_cast<float>(paddingTop + paddingBottom) + extent(rows, cellSize.y, spacing.y)};
}

void GridLayoutGroup::VisitFields(FieldVisitor& v) {
    LayoutGroup::VisitFields(v);
    v.Field("cellSize", cellSize);
    v.Field("spacing", spacing);
    v.Field("startCorner", startCorner);
    v.Field("startAxis", startAxis);
    v.Field("constraint", constraint);
    v.Field("constraintCount", constraintCount);
}

}  // namespace engine
