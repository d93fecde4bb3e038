/*
 * Gives UI tests a fresh scene and drives it. SetUp clears the global state, installs the input
 * hook and builds the canvas; a test then adds rectangles with Rect, feeds Input and calls Frame
 * to have it handled. TearDown clears the state again, so that nothing built here reaches the next
 * test.
 */
#pragma once
// A headless engine with the input phase installed and one scaled canvas:
// a 540 x 960 screen over the 270 x 480 reference, so one canvas unit is two
// pixels and the canvas centre is pixel (270, 480).
#include <gtest/gtest.h>

#include <string>

#include "platform/Engine.h"
#include "platform/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/InputHook.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/PointerDispatcher.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiComponents.h"

class UiFixture : public ::testing::Test {
public:
    void SetUp() override {
        ResetAll();
        engine::InstallInputHook();
        canvasObject = engine::SceneObject::CreateWith("Canvas", engine::MakeRectTransform());
        canvasObject->AddComponent<engine::CanvasScaler>();
        canvas = canvasObject->AddComponent<engine::Canvas>();
        // Brings scale and size up to date at once, as tests measure before a first Frame.
        canvas->Refresh();
    }
    void TearDown() override { ResetAll(); }
    // The screen size is static and a test may change it, so it is put back with the rest.
    static void ResetAll() {
        engine::Engine::Get().Reset();
        engine::Input::Reset();
        engine::PointerDispatcher::Reset();
        engine::Screen::width = 540;
        engine::Screen::height = 960;
    }

    // A null parent means the canvas itself. The cast holds because the object is made with a
    // RectTransform.
    engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                engine::Vector2 anchored = {}) {
        engine::SceneObject* o = engine::SceneObject::CreateWith(name, engine::MakeRectTransform(),
                                                                 parent ? parent : &canvasObject->transform());
        auto* r = dynamic_cast<engine::RectTransform*>(&o->transform());
        r->SetSizeDelta(size);
        r->SetAnchoredPosition(anchored);
        return r;
    }
    static void Frame() { engine::Engine::Get().Frame(1.0f / 30.0f); }

    engine::SceneObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};
