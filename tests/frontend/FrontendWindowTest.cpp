#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>

#include "app/frontend/Window.h"
#include "frontend/PrivateDisplay.h"
#include "frontend/StoredPng.h"
#include "platform/Engine.h"
#include "platform/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/InputHook.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/UiSystem.h"

using namespace engine;

namespace {

PrivateDisplay* g_display = nullptr;

class FrontendWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        g_display = new PrivateDisplay;
        if (!g_display->Start()) std::fprintf(stderr, "Xvfb could not be started\n");
    }
    static void TearDownTestSuite() {
        g_display->Stop();
        delete g_display;
        g_display = nullptr;
    }
    void SetUp() override {
        if (g_display->display().empty()) GTEST_SKIP() << "no X server could be started (package xvfb)";
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        Engine::Get().Reset();
        Input::Reset();
        InstallInputHook();
        // HH_FRONTEND_SHOT keeps the screenshot at that path for a look.
        const char* keep = std::getenv("HH_FRONTEND_SHOT");
        keepShot = keep != nullptr;
        shot = keep ? keep : (std::filesystem::temp_directory_path() / ("hh-frontend-" + std::to_string(getpid()) + ".png")).string();
    }
    void TearDown() override {
        Engine::Get().Reset();
        Input::Reset();
        if (!keepShot) std::filesystem::remove(shot);
        Screen::width = 540;
        Screen::height = 960;
    }

    RectTransform* UiRect(const std::string& name, Transform* parent, Vector2 size, Vector2 anchored) {
        SceneObject* o = SceneObject::CreateWith(name, MakeRectTransform(), parent);
        auto* r = dynamic_cast<RectTransform*>(&o->transform());
        r->SetSizeDelta(size);
        r->SetAnchoredPosition(anchored);
        return r;
    }

    std::string shot;
    bool keepShot = false;
};

const Color kBackground{0.1f, 0.15f, 0.3f, 1};

int BrightPixels(const RgbImage& img, const Rect& r) {
    int n = 0;
    for (int y = std::max(0, static_cast<int>(r.yMin())); y < std::min(img.height, static_cast<int>(r.yMax())); ++y)
        for (int x = std::max(0, static_cast<int>(r.xMin())); x < std::min(img.width, static_cast<int>(r.xMax())); ++x) {
            const std::uint8_t* p = img.At(x, y);
            n += p[0] > 200 && p[1] > 200 && p[2] > 200;
        }
    return n;
}

TEST_F(FrontendWindowTest, DrawsTheSceneAndTheInterfaceIntoTheScreenshot) {
    SceneObject* camObject = SceneObject::Create("Main Camera");
    auto* camera = camObject->AddComponent<Camera>();
    camera->backgroundColor = kBackground;
    camObject->transform().SetPosition({0, 6, -12});
    camObject->transform().SetEulerAngles({25, 0, 0});
    SceneObject::Create("Sun")->AddComponent<Light>()->transform().SetEulerAngles({50, 30, 0});
    auto* box = SceneObject::Create("Box")->AddComponent<MeshRenderer>();
    box->color = Color(0.9f, 0.1f, 0.1f, 1);
    box->size = {3, 3, 3};

    SceneObject* canvasObject = SceneObject::CreateWith("Canvas", MakeRectTransform());
    canvasObject->AddComponent<CanvasScaler>();
    canvasObject->AddComponent<Canvas>();
    RectTransform* label = UiRect("Label", &canvasObject->transform(), {200, 60}, {0, 170});
    auto* text = label->sceneObject().AddComponent<Text>();
    text->text = "HELLO 42";
    text->fontSize = 36;
    text->alignment = TextAnchor::MiddleCenter;
    RectTransform* empty = UiRect("Empty", &canvasObject->transform(), {200, 60}, {0, -190});

    frontend::WindowOptions options;
    options.frames = 4;
    options.frameTime = 1.0f / 60.0f;
    options.screenshotPath = shot;
    options.sound = false;
    int result = frontend::RunWindow(options);
    if (result == 2) GTEST_SKIP() << "no OpenGL window on the private display";
    ASSERT_EQ(result, 0);

    RgbImage img;
    std::string why;
    ASSERT_TRUE(ReadStoredPng(shot, img, why)) << why;
    ASSERT_EQ(img.width, Screen::width);
    ASSERT_EQ(img.height, Screen::height);
    EXPECT_EQ(img.width, 540);
    EXPECT_EQ(img.height, 960);

    // Not blank: the camera's background at a corner, the lit red box in the middle.
    const std::uint8_t* corner = img.At(2, img.height - 3);
    EXPECT_NEAR(corner[0], 0.1 * 255, 3);
    EXPECT_NEAR(corner[2], 0.3 * 255, 3);
    Vector3 centre = camera->WorldToScreenPoint({0, 0, 0});
    const std::uint8_t* mid = img.At(static_cast<int>(centre.x), static_cast<int>(centre.y));
    EXPECT_GT(mid[0], mid[1] + 60) << "box not drawn at its projected centre";
    std::set<int> colours;
    for (std::size_t i = 0; i + 2 < img.rgb.size(); i += 3 * 97) colours.insert(img.rgb[i] << 16 | img.rgb[i + 1] << 8 | img.rgb[i + 2]);
    EXPECT_GT(colours.size(), 3u);

    // The text's white glyphs inside its rectangle, nothing white in an empty one of the same size.
    Rect textRect = UiSystem::ScreenRect(*label);
    EXPECT_NEAR(textRect.width, 400, 1);
    EXPECT_GT(BrightPixels(img, textRect), 300);
    EXPECT_EQ(BrightPixels(img, UiSystem::ScreenRect(*empty)), 0);
}

}  // namespace
