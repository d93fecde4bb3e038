/*
 * Lets a test build a scene, run the real window for a set number of frames and examine the
 * picture it leaves. UiRect places elements, RunFrames writes the screenshot to `shot`, ReadShot
 * decodes it and BrightPixels measures an area of it. The display is shared by the tests of a
 * suite, while engine, input and screen size are put back around each test.
 */
#pragma once
// The window tests' fixture: one private X server per test program, a fresh
// engine with the input phase per test, a screenshot path and its reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/frontend/Window.h"
#include "frontend/PrivateDisplay.h"
#include "frontend/PngImage.h"
#include "platform/Engine.h"
#include "platform/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/InputHook.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiComponents.h"

namespace window_test {
using namespace engine;

inline PrivateDisplay* g_display = nullptr;

class FrontendWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        g_display = new PrivateDisplay;
        // A failed start is only printed here; the display name stays empty and SetUp then skips
        // the tests.
        if (!g_display->Start()) std::fprintf(stderr, "Xvfb could not be started\n");
    }
    static void TearDownTestSuite() {
        g_display->Stop();
        delete g_display;
        g_display = nullptr;
    }
    void SetUp() override {
        if (g_display->display().empty()) GTEST_SKIP() << "no X server could be started (package xvfb)";
        // SDL and GL read these when the window opens, so they must be set before RunFrames.
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        Engine::Get().Reset();
        Input::Reset();
        InstallInputHook();
        // HH_FRONTEND_SHOT keeps the screenshot at that path for a look.
        const char* keep = std::getenv("HH_FRONTEND_SHOT");
        keepShot = keep != nullptr;
        // The process id keeps test programs running side by side from overwriting each other's
        // picture.
        shot = keep ? keep
                    : (std::filesystem::temp_directory_path() / ("hh-frontend-" + std::to_string(getpid()) + ".png"))
                          .string();
    }
    void TearDown() override {
        Engine::Get().Reset();
        Input::Reset();
        if (!keepShot) std::filesystem::remove(shot);
        // The screen size is static and outlives the test.
        Screen::width = 540;
        Screen::height = 960;
    }

    // The RectTransform has to be handed over at creation, since the cast below is used without a
    // null check.
    RectTransform* UiRect(const std::string& name, Transform* parent, Vector2 size, Vector2 anchored) {
        SceneObject* o = SceneObject::CreateWith(name, MakeRectTransform(), parent);
        auto* r = dynamic_cast<RectTransform*>(&o->transform());
        r->SetSizeDelta(size);
        r->SetAnchoredPosition(anchored);
        return r;
    }

    ::testing::AssertionResult ReadShot(RgbImage& img) const {
        std::string why;
        if (!ReadPng(shot, img, why)) return ::testing::AssertionFailure() << shot << ": " << why;
        return ::testing::AssertionSuccess();
    }
    int RunFrames(int frames) {
        frontend::WindowOptions options;
        options.frames = frames;
        options.frameTime = 1.0f / 60.0f;
        options.screenshotPath = shot;
        options.sound = false;
        return frontend::RunWindow(options);
    }

    std::string shot;
    bool keepShot = false;
};

// Counts pixels with all three channels above 200, with `r` in image pixels and clipped to the
// image. Edges are truncated and the far one is exclusive: x from 10.7 to 20.9 covers columns 10
// to 19.
inline int BrightPixels(const RgbImage& img, const Rect& r) {
    int n = 0;
    for (int y = std::max(0, static_cast<int>(r.yMin())); y < std::min(img.height, static_cast<int>(r.yMax())); ++y)
        for (int x = std::max(0, static_cast<int>(r.xMin())); x < std::min(img.width, static_cast<int>(r.xMax()));
             ++x) {
            const std::uint8_t* p = img.At(x, y);
            n += p[0] > 200 && p[1] > 200 && p[2] > 200;
        }
    return n;
}

}  // namespace window_test
