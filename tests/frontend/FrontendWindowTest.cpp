/*
 * Builds a small scene and an interface in code, renders ten frames and reads the screenshot back
 * to check that each kind of content reached it. World objects are looked for where the camera
 * projects them, interface elements in their screen rectangles. The pixel checks use thresholds
 * and not exact images, so small differences in shading or glyph edges do not fail them. Without
 * an OpenGL window the test is skipped.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>

#include "frontend/WindowTestFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/UiSystem.h"

using namespace engine;

namespace {
using window_test::BrightPixels;
using window_test::FrontendWindowTest;

// Also the expected corner colour: red 0.1 * 255 = 25.5 and blue 0.3 * 255 = 76.5, each within 3.
const Color kBackground{0.1f, 0.15f, 0.3f, 1};

TEST_F(FrontendWindowTest, DrawsTheSceneAndTheInterfaceIntoTheScreenshot) {
    SceneObject* camObject = SceneObject::Create("Main Camera");
    auto* camera = camObject->AddComponent<Camera>();
    camera->backgroundColor = kBackground;
    // From 6 up and 12 back, the origin lies about 26.6 degrees below the horizontal, so a tilt of
    // 25 puts the box near the middle of the picture.
    camObject->transform().SetPosition({0, 6, -12});
    camObject->transform().SetEulerAngles({25, 0, 0});
    SceneObject::Create("Sun")->AddComponent<Light>()->transform().SetEulerAngles({50, 30, 0});
    auto* box = SceneObject::Create("Box")->AddComponent<MeshRenderer>();
    box->color = Color(0.9f, 0.1f, 0.1f, 1);
    box->size = {3, 3, 3};
    auto* mark = SceneObject::Create("Marker")->AddComponent<WorldText>();
    mark->text = "MARK";
    mark->transform().SetPosition({0, 3.2f, 0});
    auto* sparks = SceneObject::Create("Sparks")->AddComponent<ParticleSystem>();
    sparks->transform().SetPosition({-3.5f, -1, -2});
    sparks->emission.rateOverTime = 60;
    sparks->startSize = 0.3f;
    sparks->startColor = Color::Yellow();

    SceneObject* canvasObject = SceneObject::CreateWith("Canvas", MakeRectTransform());
    canvasObject->AddComponent<CanvasScaler>();
    canvasObject->AddComponent<Canvas>();
    RectTransform* label = UiRect("Label", &canvasObject->transform(), {200, 60}, {0, 170});
    auto* text = label->sceneObject().AddComponent<Text>();
    text->text = "HELLO 42";
    text->fontSize = 36;
    text->alignment = TextAnchor::MiddleCenter;
    // The control for the label: same size but without text, so any bright pixel in it would come
    // from something else.
    RectTransform* empty = UiRect("Empty", &canvasObject->transform(), {200, 60}, {0, -190});

    int result = RunFrames(10);
    if (result == 2) GTEST_SKIP() << "no OpenGL window on the private display";
    ASSERT_EQ(result, 0);

    RgbImage img;
    ASSERT_TRUE(ReadShot(img));
    ASSERT_EQ(img.width, Screen::width);
    ASSERT_EQ(img.height, Screen::height);
    EXPECT_EQ(img.width, 540);
    EXPECT_EQ(img.height, 960);
    // The image data is compressed: a frame of large flat areas takes a small part of its raw size.
    EXPECT_LT(std::filesystem::file_size(shot), img.rgb.size() / 4);

    // Not blank: the camera's background at a corner, the lit red box in the middle.
    const std::uint8_t* corner = img.At(2, img.height - 3);
    EXPECT_NEAR(corner[0], 0.1 * 255, 3);
    EXPECT_NEAR(corner[2], 0.3 * 255, 3);
    Vector3 centre = camera->WorldToScreenPoint({0, 0, 0});
    const std::uint8_t* mid = img.At(static_cast<int>(centre.x), static_cast<int>(centre.y));
    // Compares red with green instead of an exact colour, because the light changes the brightness
    // of the box.
    EXPECT_GT(mid[0], mid[1] + 60) << "box not drawn at its projected centre";
    std::set<int> colours;
    // Samples every 97th pixel. The step is a multiple of 3, so each sample starts at a red byte;
    // the condition keeps its green and blue bytes inside the data.
    for (std::size_t i = 0; i + 2 < img.rgb.size(); i += 3 * 97)
        colours.insert(img.rgb[i] << 16 | img.rgb[i + 1] << 8 | img.rgb[i + 2]);
    EXPECT_GT(colours.size(), 3u);

    // The world text's glyphs around its projected centre; some particles.
    Vector3 markAt = camera->WorldToScreenPoint(mark->transform().position());
    EXPECT_GT(BrightPixels(img, Rect(markAt.x - 60, markAt.y - 25, 120, 50)), 30);
    // Without a live particle the search for yellow pixels below could not succeed, so the test
    // stops here first.
    ASSERT_GT(sparks->particleCount(), 0);
    Vector3 sparksAt = camera->WorldToScreenPoint(sparks->transform().position());
    int yellow = 0;
    // The 120 by 120 pixel search area is clamped to the image, as the emitter may project near or
    // beyond an edge.
    for (int y = std::max(0, static_cast<int>(sparksAt.y) - 60);
         y < std::min(img.height, static_cast<int>(sparksAt.y) + 60); ++y)
        for (int x = std::max(0, static_cast<int>(sparksAt.x) - 60);
             x < std::min(img.width, static_cast<int>(sparksAt.x) + 60); ++x) {
            const std::uint8_t* p = img.At(x, y);
            // Adds 1 for a pixel with high red and green and low blue, and 0 otherwise.
            yellow += p[0] > 180 && p[1] > 180 && p[2] < 100;
        }
    EXPECT_GT(yellow, 20) << "particles not drawn near their emitter";

    // The text's white glyphs inside its rectangle, nothing white in an empty one of the same size.
    Rect textRect = UiSystem::ScreenRect(*label);
    // The label was made 200 wide and covers 400 pixels, so the canvas scaler doubles it at this
    // window size.
    EXPECT_NEAR(textRect.width, 400, 1);
    EXPECT_GT(BrightPixels(img, textRect), 300);
    EXPECT_EQ(BrightPixels(img, UiSystem::ScreenRect(*empty)), 0);
}

}  // namespace
