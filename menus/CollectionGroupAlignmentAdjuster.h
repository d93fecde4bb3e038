#pragma once
// Fits the grid of one garage group to the screen's shape: on screens about
// as tall as 4:3 and wider the grid keeps its own cells and fills the row
// with as many as fit; on taller screens three centred columns whose cells
// shrink from the Max sizes (height/width 1.55) to the Min sizes (2.14 and
// taller). Sits beside the group's GridLayoutGroup. Main loop only.
#include "platform/Component.h"
#include "platform/FieldVisitor.h"

class CollectionGroupAlignmentAdjuster : public engine::Component {
public:
    // Screen height over width where the cells are at their Max and at their Min sizes.
    static constexpr float kLeastTallRatio = 1.55f;
    static constexpr float kTallestRatio = 2.14f;
    // From this ratio up the grid has a fixed column count.
    static constexpr float kFixedColumnsFromRatio = 1.56f;
    static constexpr int kFixedColumnCount = 3;
    static constexpr float kColumnSpacing = 5;

    float CellXMin = 35;
    float CellYMin = 40;
    float CellXMax = 50;
    float CellYMax = 55;
    float CellSpaceYMax = 5;
    float CellSpaceYMin = 7;

    void VisitFields(engine::FieldVisitor& v) override;

    // Lays the grid out for the current screen size; called once by the
    // garage right after it creates the group.
    void ScreenRatioAdjuster();
};
