// Where the shipped captured-car card lies on the screen: wholly on it once
// slid in, with its picture and name inside it; wholly off it once slid out
// (it stays active for ten seconds more), and below the ridden car meanwhile.
#include "platform/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "run/VehicleManager.h"
#include "ShippedRunFixture.h"

namespace {

class CarCapturedCardLayout : public ShippedRun {
protected:
    static engine::Rect ScreenRectAt(const std::string& path) {
        return engine::UiSystem::ScreenRect(static_cast<engine::RectTransform&>(At(path)->transform()));
    }
    static bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
        return inner.xMin() >= outer.xMin() && inner.xMax() <= outer.xMax() && inner.yMin() >= outer.yMin() &&
               inner.yMax() <= outer.yMax();
    }
};

TEST_F(CarCapturedCardLayout, ShownOnScreenBelowTheRiderAndHiddenOffIt) {
    StartRun();
    Script("press Canvas/HeadstartScreen/PlayButton\nseconds 3\nhold 270 700\nframes 1");
    const engine::Rect screen(0, 0, static_cast<float>(engine::Screen::width),
                              static_cast<float>(engine::Screen::height));
    menus->ShowCarCapturedUI(0);
    Frames(24);
    const engine::Rect card = ScreenRectAt("Canvas/CarCapturedUI");
    EXPECT_TRUE(Inside(card, screen)) << "shown: x " << card.xMin() << " to " << card.xMax();
    EXPECT_TRUE(Inside(ScreenRectAt("Canvas/CarCapturedUI/Picture"), card));
    EXPECT_TRUE(Inside(ScreenRectAt("Canvas/CarCapturedUI/Name"), card));
    // The ridden car and its rider stand above the card.
    const engine::Transform* ridden = GameplayManager::vehicleManager->GetMountedVehicle();
    ASSERT_NE(ridden, nullptr);
    const engine::Vector3 under = GameplayManager::mainCamera->WorldToScreenPoint(ridden->position());
    EXPECT_LT(under.y, card.yMin()) << "the card covers the ridden car";

    GameSeconds(2.2);
    ASSERT_TRUE(ActiveAt("Canvas/CarCapturedUI"));
    const engine::Rect hidden = ScreenRectAt("Canvas/CarCapturedUI");
    EXPECT_GE(hidden.xMin(), screen.xMax()) << "hidden: x " << hidden.xMin() << " to " << hidden.xMax();
}

}  // namespace
