#pragma once
// The fixture scene (assets/scenes/Fixture.json) under a script driver, with
// the engine's own component types, the physics and input hooks and a
// 540 x 960 screen at 160 dots per inch.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "SceneTestSupport.h"
#include "platform/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/InputHook.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderComponents.h"
#include "platform/scene/SceneFiles.h"
#include "platform/script/ScriptDriver.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiComponents.h"

inline const std::string kScripts = std::string(HH_ASSETS_DIR) + "/../tests/scripts/";

class ScriptDriverTest : public scene_test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::RegisterUiComponents();
        engine::RegisterRenderComponents();
        engine::RegisterPhysicsComponents();
        engine::PhysicsWorld::Install();
        engine::InstallInputHook();
        engine::Input::Reset();
        engine::Screen::width = 540;
        engine::Screen::height = 960;
        engine::Screen::dpi = 160;
        engine::SceneFiles::RegisterAll();
    }
    void TearDown() override {
        engine::Input::Reset();
        engine::Screen::dpi = 160;
        SceneTest::TearDown();
    }
    // Loads the fixture and counts clicks of its Play button.
    void LoadFixture() {
        ASSERT_EQ(driver.RunLine("load Fixture"), "");
        ASSERT_EQ(driver.RunLine("frames 1"), "");
        auto* button = engine::ScriptDriver::FindPath("Canvas/Play")->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr);
        button->onClick.Subscribe([this] { ++playClicks; });
    }
    std::ostringstream out;
    engine::ScriptDriver driver{out};
    int playClicks = 0;
};
