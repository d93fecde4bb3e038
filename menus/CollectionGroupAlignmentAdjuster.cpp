/*
 * Sets alignment, column rule, cell size and spacing of the grid beside it in one pass from the
 * screen's height over width.
 */
#include "menus/CollectionGroupAlignmentAdjuster.h"

#include <algorithm>

#include "platform/SceneObject.h"
#include "platform/Screen.h"
#include "platform/ui/GridLayoutGroup.h"

void CollectionGroupAlignmentAdjuster::VisitFields(engine::FieldVisitor& v) {
    v.Field("CellXMin", CellXMin);
    v.Field("CellYMin", CellYMin);
    v.Field("CellXMax", CellXMax);
    v.Field("CellYMax", CellYMax);
    v.Field("CellSpaceYMax", CellSpaceYMax);
    v.Field("CellSpaceYMin", CellSpaceYMin);
}

void CollectionGroupAlignmentAdjuster::ScreenRatioAdjuster() {
    auto* grid = GetComponent<engine::GridLayoutGroup>();
    if (!grid || engine::Screen::width <= 0) return;
    const float ratio = static_cast<float>(engine::Screen::height) / static_cast<float>(engine::Screen::width);
    // A 1080 by 1920 screen has ratio 1.78, so t is 0.39 and the default cells come out about 44
    // wide and 49 high. The clamp keeps taller screens at the Min sizes.
    const float t = std::clamp((ratio - kLeastTallRatio) / (kTallestRatio - kLeastTallRatio), 0.0f, 1.0f);
    // The return leaves cell size and spacing as the grid has them.
    if (ratio < kFixedColumnsFromRatio) {
        grid->childAlignment = engine::TextAnchor::MiddleLeft;
        grid->constraint = engine::GridLayoutGroup::Constraint::Flexible;
        return;
    }
    grid->childAlignment = engine::TextAnchor::MiddleCenter;
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = kFixedColumnCount;
    grid->cellSize = {CellXMax + (CellXMin - CellXMax) * t, CellYMax + (CellYMin - CellYMax) * t};
    grid->spacing = {kColumnSpacing, CellSpaceYMax + (CellSpaceYMin - CellSpaceYMax) * t};
}
