/*
 * Loads the fixture scene, runs a few frames in a real window and judges the result by the pixels
 * of the screenshot. Sample positions come from the camera's projection and the interface
 * rectangles, so they follow the scene's layout. Components, physics and scene files are
 * registered before the scene is loaded.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "frontend/WindowTestFixture.h"
#include "platform/audio/AudioComponents.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderComponents.h"
#include "platform/scene/SceneFiles.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/UiSystem.h"

using namespace engine;

namespace {
using window_test::BrightPixels;
using window_test::FrontendWindowTest;

// The fixture scene as a player sees it: sky, road, its title and a quarter-filled bar.
TEST_F(FrontendWindowTest, FixtureSceneShowsItsTitleAndBar) {
    RegisterPhysicsComponents();
    RegisterUiComponents();
    RegisterRenderComponents();
    RegisterAudioComponents();
    PhysicsWorld::Install();
    RegisterSceneFiles();
    ASSERT_TRUE(Engine::Get().LoadSceneNow("Fixture"));
    int result = RunFrames(5);
    // A result of 2 means that no window could be opened, which skips the test; other non-zero
    // results fail it.
    if (result == 2) GTEST_SKIP() << "no OpenGL window on the private display";
    ASSERT_EQ(result, 0);
    RgbImage img;
    ASSERT_TRUE(ReadShot(img));

    auto* sky = Engine::Get().Find("Main Camera")->GetComponent<Camera>();
    const std::uint8_t* corner = img.At(1, img.height / 3);
    EXPECT_NEAR(corner[2], sky->backgroundColor.b * 255, 3);
    // Projects a point on the ground to the left of the middle to find the pixel where road should
    // appear.
    Vector3 road = sky->WorldToScreenPoint({-4, 0, 6});
    const std::uint8_t* asphalt = img.At(static_cast<int>(road.x), static_cast<int>(road.y));
    // Grey means that red and blue lie close together; the limit on blue below also rules out a
    // bright surface.
    EXPECT_LT(std::abs(asphalt[0] - asphalt[2]), 30) << "road not grey";
    EXPECT_LT(asphalt[2], 160);

    auto* title = dynamic_cast<RectTransform*>(&Engine::Get().Find("Canvas/Title")->transform());
    ASSERT_NE(title, nullptr);
    EXPECT_GT(BrightPixels(img, UiSystem::ScreenRect(*title)), 100) << "title text not drawn";

    auto* bar = dynamic_cast<RectTransform*>(&Engine::Get().Find("Canvas/Bar")->transform());
    ASSERT_NE(bar, nullptr);
    Rect r = UiSystem::ScreenRect(*bar);
    // Samples the bar at a fraction of its width, halfway up, and accepts strong green with little
    // red.
    auto green = [&](float fx) {
        const std::uint8_t* p = img.At(static_cast<int>(r.x + r.width * fx), static_cast<int>(r.center().y));
        return p[1] > 180 && p[0] < 100;
    };
    // With a quarter filled, 0.1 of the width lies inside the fill and 0.5 lies beyond it.
    EXPECT_TRUE(green(0.1f));
    EXPECT_FALSE(green(0.5f));
}

}  // namespace
