/*
 * Checks how a scroll view turns pointer drags into content movement. The fixture puts a
 * ScrollRect and a counter for drag events on the same object, so a test can compare the events
 * sent with the distance moved. Input is fed first and takes effect in the next Frame; coasting
 * and the elastic pull also advance by calling Frame.
 */
#include <cmath>

#include "UiFixture.h"
#include "platform/SceneObject.h"
#include "platform/ui/DragHandler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"

using namespace engine;

namespace {

struct DragCounter : Component, DragHandler {
    int begins = 0, drags = 0, ends = 0;
    void OnBeginDrag(const PointerEventData&) override { ++begins; }
    void OnDrag(const PointerEventData&) override { ++drags; }
    void OnEndDrag(const PointerEventData&) override { ++ends; }
};

// A 100 x 100 view at the canvas centre (pixels 170..370 x 380..580) with a
// 300-unit column of content hanging from its top edge.
class Scroll : public UiFixture {
public:
    void SetUp() override {
        UiFixture::SetUp();
        view = Rect("Scroll View", nullptr, {100, 100});
        view->sceneObject().AddComponent<Image>();
        view->sceneObject().AddComponent<Mask>();
        scroll = view->sceneObject().AddComponent<ScrollRect>();
        counter = view->sceneObject().AddComponent<DragCounter>();
        content = Rect("Content", view, {0, 300});
        // Anchors and pivot all lie on the top edge, so the anchored y is simply how far the
        // content has been scrolled up.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        scroll->content = content;
    }
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    DragCounter* counter = nullptr;
};

TEST_F(Scroll, NormalisedPositionMapsTopToOneAndBottomToZero) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-5);
    struct Case {
        float normalised, contentY;
    };
    // The range is 300 - 100 = 200 units and the offset is (1 - position) * 200, so 0.25 gives
    // 150.
    for (Case c : {Case{0, 200}, Case{0.25f, 150}, Case{0.625f, 75}, Case{1, 0}}) {
        scroll->SetVerticalNormalizedPosition(c.normalised);
        EXPECT_NEAR(content->anchoredPosition().y, c.contentY, 1e-3) << c.normalised;
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.normalised, 1e-5);
    }
    // Content shorter than the view has no range to scroll through.
    content->SetSizeDelta({0, 50});
    content->SetAnchoredPosition({0, 0});
    // With no range to scroll, a set position must leave the content where it is.
    scroll->SetVerticalNormalizedPosition(0.3f);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-5);
}

TEST_F(Scroll, DragMovesContentThenCoastsAndStops) {
    Input::FeedPointerDown({270, 500});
    Frame();
    for (int i = 1; i <= 4; ++i) {
        Input::FeedPointerMove({270, 500.0f - 10 * i});  // up 10 pixels, 5 units, a frame
        Frame();
    }
    EXPECT_EQ(counter->begins, 1);
    EXPECT_EQ(counter->drags, 4);  // the drag starts at the threshold and drags at once
    EXPECT_TRUE(scroll->IsDragging());
    // The drag begins 10 pixels out and follows the pointer from there: 15 units.
    EXPECT_NEAR(content->anchoredPosition().y, 15, 1e-3);
    // 15 of the 200 units are scrolled, so 1 - 15 / 200 = 0.925.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.925f, 1e-4);
    // The pointer moves 5 units in each thirtieth of a second, about 150 a second; 30 is a loose
    // lower bound.
    EXPECT_GT(scroll->velocity().y, 30);
    Input::FeedPointerUp({270, 460});
    Frame();
    EXPECT_EQ(counter->ends, 1);
    EXPECT_FALSE(scroll->IsDragging());
    float released = content->anchoredPosition().y;
    // The speed has to reach exactly zero, not just get small. The cap of 300 frames, ten seconds,
    // keeps a failure from looping forever.
    for (int i = 0; i < 300 && scroll->velocity().y != 0; ++i) Frame();
    EXPECT_EQ(scroll->velocity().y, 0);
    EXPECT_GT(content->anchoredPosition().y, released);  // coasted on
    EXPECT_LE(content->anchoredPosition().y, 200 + 1e-3);
}

TEST_F(Scroll, ElasticPullsOverscrolledContentBack) {
    content->SetAnchoredPosition({0, -40});  // top edge pulled 40 below the view's top
    // 120 frames give the pull four seconds; it may close in gradually, hence the wide tolerance.
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 0.01f);
}

TEST_F(Scroll, ShortPointerMoveIsNoDrag) {
    Input::FeedPointerDown({270, 500});
    // 5 pixels stay under the drag threshold, which the 10-pixel step in the drag test does reach.
    Input::FeedPointerMove({270, 495});
    Input::FeedPointerUp({270, 495});
    Frame();
    EXPECT_EQ(counter->begins + counter->drags + counter->ends, 0);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-5);
}

}  // namespace
