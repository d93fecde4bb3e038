// The snapping list beside a scroll view built in code: a 100-unit view over
// a column of equal elements, dragged with the pointer as a player would.
#include "menus/ScrollSnapper.h"
#include "platform/SceneObject.h"
#include "platform/UiFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"

namespace {

// The content is 500 units high in a view of 100, which leaves 400 units of travel. Five elements
// are therefore 100 units or 0.25 of the normalized position apart, with 1 at the top and 0 at the
// bottom. Elements are numbered from 1 at the top.
class Snapping : public UiFixture {
public:
    void SetUp() override {
        UiFixture::SetUp();
        view = Rect("Scroll View", nullptr, {100, 100});
        view->sceneObject().AddComponent<engine::Image>();
        view->sceneObject().AddComponent<engine::Mask>();
        scroll = view->sceneObject().AddComponent<engine::ScrollRect>();
        content = Rect("Content", view, {0, 500});
        // Anchored across the view's top edge with the pivot at the top: a width of 0 then means
        // as wide as the view, and position 0 starts the list at element 1.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        scroll->content = content;
        snapper = view->sceneObject().AddComponent<ScrollSnapper>();
        snapper->myScrollRect = scroll;
        snapper->scrollviewContent = content;
    }
    float Position() const { return scroll->verticalNormalizedPosition(); }
    // Drags the content by `units` upward (towards the last element) over four frames.
    void DragUp(float units) {
        engine::Input::FeedPointerDown({270, 480});
        Frame();
        for (int i = 1; i <= 6; ++i) {
            // The pointer moves two pixels for each content unit, in six equal steps: 140 units
            // take it from 480 to 200. It stays down afterwards, so the drag lasts until Release.
            engine::Input::FeedPointerMove({270, 480.0f - units * 2 * static_cast<float>(i) / 6});
            Frame();
        }
    }
    void Release() {
        // Lifts the pointer where it already is, so the release itself adds no movement.
        engine::Input::FeedPointerUp(engine::Input::PointerPosition());
        Frame();
    }

    engine::RectTransform* view = nullptr;
    engine::RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
    ScrollSnapper* snapper = nullptr;
};

TEST_F(Snapping, FiveElementsLieAQuarterApartFromTheTop) {
    Frame();
    EXPECT_FLOAT_EQ(snapper->increment, 0.25f);
    struct Case {
        int index;
        float position;
        int element;
    };
    // The position is (5 - index) x 0.25, so index 2 gives 0.75. Indices below 1 are held at
    // element 1 and those above 5 at element 5.
    for (Case c : {Case{1, 1, 1}, Case{2, 0.75f, 2}, Case{5, 0, 5}, Case{0, 1, 1}, Case{-3, 1, 1}, Case{9, 0, 5}}) {
        snapper->SnapToIndex(c.index);
        EXPECT_NEAR(Position(), c.position, 1e-5) << c.index;
        EXPECT_EQ(snapper->GetElementIndex(), c.element) << c.index;
        EXPECT_FLOAT_EQ(snapper->wantedPosition, c.position) << c.index;
    }
}

TEST_F(Snapping, ANewListStartsFromTheBottomThenJumpsToItsElement) {
    Frame();
    // Three elements have two gaps, so the increment is 1 / 2, and element 2 lies at (3 - 2) x
    // 0.5.
    snapper->SetNumberOfElements(3, 2);
    EXPECT_FLOAT_EQ(snapper->increment, 0.5f);
    EXPECT_NEAR(Position(), 0.5f, 1e-5);
    EXPECT_EQ(snapper->GetElementIndex(), 2);
}

TEST_F(Snapping, AListOfOneOrNoneRestsAtTheTop) {
    Frame();
    // With one element there is no gap to divide the travel by, so the spacing 1 / (n - 1) has no
    // value. The requested element 3 is also out of range and becomes 1.
    for (int n : {1, 0}) {
        snapper->SetNumberOfElements(n, 3);
        EXPECT_EQ(snapper->GetElementIndex(), 1) << n;
        EXPECT_FLOAT_EQ(Position(), 1) << n;
        for (int i = 0; i < 5; ++i) Frame();
        EXPECT_FLOAT_EQ(Position(), 1) << n << ": settling keeps it there";
        EXPECT_EQ(snapper->GetElementIndex(), 1) << n;
    }
}

TEST_F(Snapping, AtRestItSettlesOnTheNearestElementHalfwayGoingToEven) {
    // 0.625 x 4 = 2.5, which goes to 2: element 3 from the top.
    scroll->SetVerticalNormalizedPosition(0.625f);
    Frame();
    EXPECT_TRUE(snapper->IsLerping());
    EXPECT_EQ(snapper->GetElementIndex(), 3);
    EXPECT_NEAR(Position(), 0.5f, 1e-5) << "30 a second over a thirtieth of a second: there in one frame";
    scroll->SetVerticalNormalizedPosition(0.875f);  // 3.5 goes to 4: element 1
    Frame();
    EXPECT_NEAR(Position(), 0.5f, 1e-5) << "settling holds the element chosen when it began";
}

TEST_F(Snapping, SlowFramesEaseByTheirShare) {
    // At 3 a second a frame of a thirtieth of a second covers a tenth of the gap that is left, not
    // of the original one. 0.6 x 4 = 2.4 rounds to 2, so the target is 0.5 and the gap shrinks
    // from 0.1 to 0.09 and then to 0.081.
    snapper->snapSpeed = 3;
    scroll->SetVerticalNormalizedPosition(0.6f);
    Frame();  // settling starts: the target is 0.5, a tenth of the way a frame at 3 a second
    EXPECT_NEAR(Position(), 0.6f - 0.1f * 0.1f, 1e-5);
    Frame();
    EXPECT_NEAR(Position(), 0.5f + 0.09f * 0.9f, 1e-5);
}

TEST_F(Snapping, TheTargetFollowsTheFingerThenHoldsWhileTheListCoasts) {
    Frame();
    DragUp(140);  // from the top: 140 of the 400 units of travel past element 2
    EXPECT_TRUE(snapper->IsDragging());
    EXPECT_FALSE(snapper->IsLerping());
    const float dragged = Position();
    EXPECT_LT(dragged, 0.75f);
    EXPECT_GT(dragged, 0.6f);
    // A full 140 units would give 1 - 140 / 400 = 0.65; 0.65 x 4 = 2.6 rounds to 3 steps from the
    // bottom, which is element 2.
    EXPECT_EQ(snapper->GetElementIndex(), 2) << "nearest to where the finger holds it";
    Release();
    EXPECT_FALSE(snapper->IsDragging());
    // The release must leave the list faster than the cutoff, or settling could begin at once and
    // the coasting would not be tested.
    ASSERT_GT(std::fabs(scroll->velocity().y), snapper->velocityCutoff) << "the fling coasts";
    EXPECT_EQ(snapper->GetElementIndex(), 2) << "kept from the last dragging frame";
    // The limit of 200 frames turns a list that never settles into a failure instead of an endless
    // loop.
    int frames = 0;
    while (!snapper->IsLerping() && frames++ < 200) Frame();
    ASSERT_TRUE(snapper->IsLerping());
    // Read only once settling has begun, because the coasting may have carried the list past the
    // element under the finger.
    const int target = snapper->GetElementIndex();
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_NEAR(Position(), static_cast<float>(5 - target) * 0.25f, 0.01f) << "rests on element " << target;
    DragUp(10);
    EXPECT_FALSE(snapper->IsLerping()) << "the next drag ends the settling";
}

}  // namespace
