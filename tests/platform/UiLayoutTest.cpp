/*
 * Checks where anchors, pivots and layout groups put rectangles, with the expected numbers worked
 * out by hand in canvas units. The first tests read corners or anchored positions straight after a
 * setter, with no layout pass between. The grid tests set up a group and its tiles, call
 * UpdateLayout once and then compare positions and sizes. The last of them nests a fitted grid in
 * a fitted stack, so one pass has to settle inner sizes before outer ones.
 */
#include <array>

#include "UiFixture.h"
#include "platform/SceneObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

// Canvas-local corners (units) of r, read back from its world corners.
std::array<Vector2, 4> CanvasCorners(const Canvas& canvas, const RectTransform& r) {
    std::array<Vector2, 4> out;
    std::array<Vector3, 4> world = r.GetWorldCorners();
    for (int i = 0; i < 4; ++i) {
        // Going back through the canvas transform takes out its world scale, which leaves units
        // counted from the canvas centre.
        Vector3 local = canvas.transform().InverseTransformPoint(world[i]);
        out[i] = {local.x, local.y};
    }
    return out;
}

// The four edges are measured from the parent's centre, so the parent itself spans -100 to 100
// across and -50 to 50 up.
struct CornerCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
    float left, bottom, right, top;  // inside a 200 x 100 parent centred on the canvas
};

class RectCorners : public UiFixture, public ::testing::WithParamInterface<CornerCase> {};

TEST_P(RectCorners, FollowAnchorsPivotAndSize) {
    const CornerCase& c = GetParam();
    RectTransform* parent = Rect("Parent", nullptr, {200, 100});
    RectTransform* r = Rect("Child", parent, {});
    r->SetAnchors(c.anchorMin, c.anchorMax);
    r->SetPivot(c.pivot);
    r->SetSizeDelta(c.sizeDelta);
    r->SetAnchoredPosition(c.anchored);
    std::array<Vector2, 4> k = CanvasCorners(*canvas, *r);
    EXPECT_NEAR(k[0].x, c.left, 1e-3);  // bottom-left
    EXPECT_NEAR(k[0].y, c.bottom, 1e-3);
    EXPECT_NEAR(k[2].x, c.right, 1e-3);  // top-right
    EXPECT_NEAR(k[2].y, c.top, 1e-3);
    EXPECT_NEAR(k[1].x, c.left, 1e-3);  // top-left
    EXPECT_NEAR(k[1].y, c.top, 1e-3);
}

// Where the anchors are apart, sizeDelta is added to the span between them; where they meet, it is
// the size itself. BottomStretch: the width is 200 - 20 = 180, so -90 to 90, and the bottom pivot
// sits 5 above -50, giving -45 to -15. RightEdgeCard: the left pivot sits 40 inside the edge at
// 100, so the card runs from 60 to 60 + 90 = 150.
INSTANTIATE_TEST_SUITE_P(
    Anchors, RectCorners,
    ::testing::Values(
        CornerCase{"Centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 20}, {10, 5}, -10, -5, 30, 15},
        CornerCase{"TopLeftPivotTopLeft", {0, 1}, {0, 1}, {0, 1}, {40, 20}, {5, -5}, -95, 25, -55, 45},
        CornerCase{"BottomStretch", {0, 0}, {1, 0}, {0.5f, 0}, {-20, 30}, {0, 5}, -90, -45, 90, -15},
        CornerCase{"FullStretchInset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {0, 0}, -95, -45, 95, 45},
        CornerCase{"RightEdgeCard", {1, 0.5f}, {1, 0.5f}, {0, 0.5f}, {90, 40}, {-40, 0}, 60, -20, 150, 20}),
    [](const ::testing::TestParamInfo<CornerCase>& info) { return std::string(info.param.name); });

TEST_F(UiFixture, AnchoredPositionSurvivesParentResizeAndReparenting) {
    RectTransform* parent = Rect("Parent", nullptr, {200, 100});
    RectTransform* child = Rect("Child", parent, {20, 20});
    child->SetAnchors({1, 1}, {1, 1});
    child->SetAnchoredPosition({-15, -10});
    parent->SetSizeDelta({300, 200});
    // The parent's right edge is now at 150; the child's centre is 15 inside it and its own edge
    // 10 further out, so 145.
    EXPECT_NEAR(CanvasCorners(*canvas, *child)[2].x, 150 - 15 + 10, 1e-3);  // pinned to the new right edge
    EXPECT_NEAR(child->anchoredPosition().x, -15, 1e-4);
    // A move through the Transform calls reads back as an anchored position.
    child->SetLocalPosition({100, 0, 0});
    EXPECT_NEAR(child->anchoredPosition().x, 100 - 150, 1e-4);
    // Re-parented keeping its local layout: the anchored position stays, the rectangle follows the new parent.
    RectTransform* other = Rect("Other", nullptr, {100, 100});
    child->SetAnchoredPosition({-15, -10});
    // False keeps the local layout values instead of the place in the world, so the child moves
    // with its new parent's corner.
    child->SetParent(other, false);
    EXPECT_NEAR(child->anchoredPosition().x, -15, 1e-4);
    EXPECT_NEAR(CanvasCorners(*canvas, *child)[2].x, 50 - 15 + 10, 1e-3);
}

TEST_F(UiFixture, CanvasFillsTheScreenInReferenceUnits) {
    EXPECT_NEAR(canvas->scaleFactor(), 2, 1e-5);
    EXPECT_NEAR(canvas->size().x, 270, 1e-3);
    EXPECT_NEAR(canvas->size().y, 480, 1e-3);
    // The canvas is worldHeight world units tall and maps back to the screen's corners.
    auto* root = canvas->rectTransform();
    std::array<Vector3, 4> world = root->GetWorldCorners();
    EXPECT_NEAR(world[1].y - world[0].y, canvas->worldHeight, 1e-4);
    Vector2 topLeft = canvas->WorldToScreen(world[1]);
    EXPECT_NEAR(topLeft.x, 0, 1e-3);
    EXPECT_NEAR(topLeft.y, 0, 1e-3);
    // Pixel y grows downwards, so (540, 960) is the bottom-right corner, index 3 of the world
    // corners.
    Vector3 back = canvas->ScreenToWorld({540, 960});
    EXPECT_NEAR(back.x, world[3].x, 1e-4);
    EXPECT_NEAR(back.y, world[3].y, 1e-4);
}

class GridLayout : public UiFixture {
public:
    void SetUp() override {
        UiFixture::SetUp();
        group = Rect("Group", nullptr, {0, 200});
        // The anchors are apart in x, so the width of 0 given above adds nothing to the 270; they
        // meet in y, so the height stays 200.
        group->SetAnchors({0, 0.5f}, {1, 0.5f});  // the canvas width, 270
        grid = group->sceneObject().AddComponent<GridLayoutGroup>();
        // The tiles start at 10 x 10, a size the grid has to replace with its cellSize.
        for (int i = 0; i < 5; ++i) cells[i] = Rect("Tile" + std::to_string(i), group, {10, 10});
    }
    RectTransform* group = nullptr;
    GridLayoutGroup* grid = nullptr;
    std::array<RectTransform*, 5> cells{};
};

TEST_F(GridLayout, ThreeCentredColumns) {
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    grid->childAlignment = TextAnchor::MiddleCenter;
    grid->cellSize = {44.2f, 49.2f};
    grid->spacing = {5, 5.77f};
    UiSystem::UpdateLayout();
    // Centring halves the space left over: (270 - 142.6) / 2 = 63.7 at the side and (200 - 104.17)
    // / 2 = 47.915 at the top.
    const float startX = (270 - (3 * 44.2f + 2 * 5)) / 2, startY = (200 - (2 * 49.2f + 5.77f)) / 2;
    for (int i = 0; i < 5; ++i) {
        int col = i % 3, row = i / 3;
        Vector2 p = cells[i]->anchoredPosition();
        // One column step is 44.2 + 5 = 49.2 and 22.1 is half a cell, so the first centre is at
        // 63.7 + 22.1 = 85.8.
        EXPECT_NEAR(p.x, startX + col * 49.2f + 22.1f, 1e-3) << i;
        // Positions count from the group's top edge, so y is negative. One row step is 49.2 + 5.77
        // = 54.97.
        EXPECT_NEAR(p.y, -(startY + row * 54.97f) - 24.6f, 1e-3) << i;
        EXPECT_NEAR(cells[i]->rect().width, 44.2f, 1e-4);
        EXPECT_NEAR(cells[i]->rect().height, 49.2f, 1e-4);
    }
}

TEST_F(GridLayout, FlexibleLeftAlignedFitsTheWidthAndSkipsInactive) {
    grid->childAlignment = TextAnchor::MiddleLeft;
    grid->cellSize = {80, 40};
    grid->spacing = {10, 10};
    cells[1]->sceneObject().SetActive(false);
    UiSystem::UpdateLayout();
    // floor((270 + 10) / 90) = 3 columns; the four active tiles make two rows.
    const float startY = (200 - 90) / 2.0f;
    // Here k is the slot in the grid, not the tile number: the inactive tile leaves no gap. Tile 4
    // takes slot 3, column 0 of row 1, at x 40 and y -(55 + 50) - 20 = -125.
    const std::array<int, 4> active{0, 2, 3, 4};
    for (int k = 0; k < 4; ++k) {
        Vector2 p = cells[active[k]]->anchoredPosition();
        EXPECT_NEAR(p.x, (k % 3) * 90 + 40, 1e-3) << k;
        EXPECT_NEAR(p.y, -(startY + (k / 3) * 50) - 20, 1e-3) << k;
    }
}

TEST_F(GridLayout, FitterAndVerticalStackSizeTheContent) {
    // content (vertical stack, fitted) > heading 20 high, grid of 5 in 3 columns (fitted).
    RectTransform* content = Rect("Content", nullptr, {270, 0});
    content->SetPivot({0.5f, 1});
    auto* stack = content->sceneObject().AddComponent<VerticalLayoutGroup>();
    stack->spacing = 4;
    content->sceneObject().AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    RectTransform* heading = Rect("Heading", content, {100, 20});
    group->SetParent(content, false);
    // The fixture stretched the group across its parent; the anchors must meet again for the 270
    // below to be its full width.
    group->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    group->SetSizeDelta({270, 0});
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    grid->cellSize = {40, 30};
    grid->spacing = {5, 6};
    group->sceneObject().AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    UiSystem::UpdateLayout();
    // Two rows of 30 and one gap of 6 make 66. The outer fitter needs this height for its own sum,
    // so the grid has to be measured first.
    EXPECT_NEAR(group->rect().height, 66, 1e-4);
    EXPECT_NEAR(content->rect().height, 20 + 4 + 66, 1e-4);
    EXPECT_NEAR(heading->anchoredPosition().y, -10, 1e-4);
    // The group starts below the heading and the gap, 20 + 4 = 24, and its centre is half of 66
    // further down.
    EXPECT_NEAR(group->anchoredPosition().y, -(24 + 33), 1e-4);
}

}  // namespace
