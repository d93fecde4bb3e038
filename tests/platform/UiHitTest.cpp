/*
 * Checks that a button can be pressed from code just when a pointer could reach it, and that real
 * pointer input leads to the same click. A table of scene changes drives CanPress and Press and
 * compares the answer, the refusal text and the click count. The later tests cover the pixel
 * rectangle this reasoning rests on, the path from fed pointer events through Frame to handler,
 * subscriber and selection, and the check for handler names nobody registered.
 */
#include <functional>
#include <string>

#include "UiFixture.h"
#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPress.h"
#include "platform/ui/UiSystem.h"

using namespace engine;

namespace {

// A 60 x 30 button in the middle of the canvas, and a full-screen blocker
// (an image) made later, so drawn over it, but inactive until a case uses it.
class UiHit : public UiFixture {
public:
    // The base SetUp has to come first, since Rect hangs its objects under the canvas made there.
    // Panel is made before Blocker, which makes Blocker the later sibling and so the one on top.
    void SetUp() override {
        UiFixture::SetUp();
        panel = Rect("Panel", nullptr, {200, 200});
        buttonRect = Rect("Play", panel, {60, 30});
        buttonRect->sceneObject().AddComponent<Image>();
        button = buttonRect->sceneObject().AddComponent<Button>();
        button->onClick.Subscribe([this] { ++clicks; });
        blocker = Rect("Blocker", nullptr, {270, 480});
        blockerImage = blocker->sceneObject().AddComponent<Image>();
        blocker->sceneObject().SetActive(false);
    }

    RectTransform* panel = nullptr;
    RectTransform* buttonRect = nullptr;
    Button* button = nullptr;
    RectTransform* blocker = nullptr;
    Image* blockerImage = nullptr;
    int clicks = 0;
};

// One change to the fixture's scene and the answer expected after it. The reason is searched for
// inside the refusal, so it need not be the whole text; it is not looked at when pressable is
// true.
struct HitCase {
    const char* name;
    std::function<void(UiHit&)> setUp;
    bool pressable;
    const char* reason;  // part of the refusal
};

class UiHitTable : public UiHit, public ::testing::WithParamInterface<HitCase> {};

// CanPress gives the answer and the reason without clicking, Press acts on it, and the two must
// agree. A refused press must leave onClick unraised, while an accepted one raises it exactly
// once.
TEST_P(UiHitTable, PressOnlyWhatAPlayerCouldHit) {
    const HitCase& c = GetParam();
    c.setUp(*this);
    std::string why;
    EXPECT_EQ(CanPress(*button, &why), c.pressable) << why;
    if (!c.pressable) {
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }
    EXPECT_EQ(Press(*button), c.pressable);
    EXPECT_EQ(clicks, c.pressable ? 1 : 0);
}

// The last argument turns the name of a case into its test name, so names must be unique within
// this table and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Buttons, UiHitTable,
    ::testing::Values(
        HitCase{"Visible", [](UiHit&) {}, true, ""},
        HitCase{"Hidden", [](UiHit& t) { t.buttonRect->sceneObject().SetActive(false); }, false, "inactive"},
        HitCase{"ParentHidden", [](UiHit& t) { t.panel->sceneObject().SetActive(false); }, false, "inactive"},
        HitCase{"Disabled", [](UiHit& t) { t.button->SetEnabled(false); }, false, "disabled"},
        HitCase{"NotInteractable", [](UiHit& t) { t.button->interactable = false; }, false, "not interactable"},
        HitCase{"ScaledToZero",
                [](UiHit& t) {
                    t.buttonRect->SetLocalScale({0, 0, 0});
                },
                false, "scaled to zero"},
        HitCase{"ParentScaledToZero",
                [](UiHit& t) {
                    t.panel->SetLocalScale({0, 0, 0});
                },
                false, "scaled to zero"},
        HitCase{"ParkedOffScreen",
                [](UiHit& t) {
                    t.buttonRect->SetAnchoredPosition({10000, 10000});
                },
                false, "off the screen"},
        HitCase{"HalfOffScreenStillReachable",
                [](UiHit& t) {
                    // 135 units is half the canvas width, which puts the button's centre on the
                    // right edge at pixel 270 + 135 * 2 = 540. The button spans pixels 480 to 600,
                    // so its left half can still be hit.
                    t.buttonRect->SetAnchoredPosition({135, 0});
                },
                true, ""},
        HitCase{"CoveredByLaterImage", [](UiHit& t) { t.blocker->sceneObject().SetActive(true); }, false,
                "covered by 'Canvas/Blocker'"},
        HitCase{"CoverPassesThePointer",
                [](UiHit& t) {
                    t.blocker->sceneObject().SetActive(true);
                    t.blockerImage->raycastTarget = false;
                },
                true, ""},
        HitCase{"CoverDrawnFirst",
                [](UiHit& t) {
                    t.blocker->sceneObject().SetActive(true);
                    // Siblings draw in order, so as first child of the canvas the blocker lies
                    // under Panel and the button.
                    t.blocker->SetAsFirstSibling();
                },
                true, ""},
        HitCase{"OwnLabelOnTop",
                [](UiHit& t) {
                    // The label covers the whole button, but a hit on a child of the button counts
                    // as a hit on the button.
                    RectTransform* label = t.Rect("Label", t.buttonRect, {60, 30});
                    label->sceneObject().AddComponent<Text>()->text = "Play";
                },
                true, ""},
        HitCase{"NoGraphicAnywhere",
                [](UiHit& t) { SceneObject::DestroyImmediate(t.buttonRect->sceneObject().GetComponent<Image>()); },
                false, "nothing at its centre"},
        HitCase{"OutsideItsMask",
                [](UiHit& t) {
                    // The mask reaches 100 units up from the panel's centre, while the moved
                    // button spans 135 to 165 and is cut off entirely. Its centre is at pixel y
                    // 480 - 150 * 2 = 180, still on the screen, so the mask alone is the reason.
                    t.panel->sceneObject().AddComponent<Mask>();
                    t.buttonRect->SetAnchoredPosition({0, 150});
                },
                false, "outside its mask"},
        HitCase{"CoveredByLaterCanvas",
                [](UiHit& t) {
                    SceneObject* top = SceneObject::CreateWith("Popup", MakeRectTransform());
                    // The higher order puts this canvas over the fixture's, so a cover need not
                    // share a canvas with the button.
                    top->AddComponent<Canvas>()->sortingOrder = 5;
                    t.Rect("Shade", &top->transform(), {270, 480})->sceneObject().AddComponent<Image>();
                },
                false, "covered by 'Popup/Shade'"}),
    [](const ::testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

TEST_F(UiHit, ScreenRectFollowsScaleAnchorsAndPivot) {
    // 60 x 30 units at the centre: 120 x 60 pixels around (270, 480).
    engine::Rect r = UiSystem::ScreenRect(*buttonRect);
    EXPECT_NEAR(r.x, 210, 1e-3);
    EXPECT_NEAR(r.y, 450, 1e-3);
    EXPECT_NEAR(r.width, 120, 1e-3);
    EXPECT_NEAR(r.height, 60, 1e-3);
    // A wider window keeps the blended scale: sqrt(1080/270 * 960/480) = 2.828 pixels a unit.
    Screen::width = 1080;
    // No Frame runs here, so the layout pass is called by hand to pick up the new width.
    UiSystem::UpdateLayout();
    EXPECT_NEAR(canvas->scaleFactor(), 2.8284f, 1e-3);
    EXPECT_NEAR(UiSystem::ScreenRect(*buttonRect).width, 60 * 2.8284f, 1e-2);
}

TEST_F(UiHit, PointerClickGoesThroughTheFrameLoop) {
    // Adds 10 where the subscriber from SetUp adds 1, so a total of 11 shows that both ran once.
    ComponentRegistry::RegisterHandler("UiHitTest.Play", [this](SceneObject& o) {
        EXPECT_EQ(&o, &buttonRect->sceneObject());
        clicks += 10;
    });
    button->handler = "UiHitTest.Play";
    SceneObject* es = SceneObject::Create("EventSystem");
    EventSystem* events = es->AddComponent<EventSystem>();
    Input::FeedPointerDown({270, 480});
    Frame();
    EXPECT_EQ(clicks, 0);  // a press alone does not click
    EXPECT_EQ(events->currentSelectedGameObject(), &buttonRect->sceneObject());
    // The release is 5 pixels right and 2 down from the press but still inside the button's
    // pixels, 210 to 330 by 450 to 510, so it completes the click.
    Input::FeedPointerUp({275, 482});
    Frame();
    EXPECT_EQ(clicks, 11);  // the named handler, then the subscriber
    // Released away from the button: no click. Pressing empty space clears the selection.
    Input::FeedPointerDown({270, 480});
    // Press and release are both fed before one Frame, which has to handle them in order and not
    // merge them into a click.
    Input::FeedPointerUp({20, 20});
    Frame();
    EXPECT_EQ(clicks, 11);
    Input::FeedPointerDown({20, 20});
    Frame();
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
}

// The error must give both the unknown name and the path of the object that holds it. An empty
// handler means none is wanted and passes.
TEST_F(UiHit, ValidationNamesUnknownHandlers) {
    button->handler = "Nobody.Listens";
    std::string error;
    EXPECT_FALSE(ValidateUiHandlers(*canvasObject, &error));
    EXPECT_NE(error.find("Nobody.Listens"), std::string::npos);
    EXPECT_NE(error.find("Canvas/Panel/Play"), std::string::npos);
    button->handler.clear();
    EXPECT_TRUE(ValidateUiHandlers(*canvasObject, &error));
}

}  // namespace
