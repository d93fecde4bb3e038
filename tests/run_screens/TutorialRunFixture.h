#pragma once
// The shipped run scene at the tutorial stage CollectCash: the tutorial run
// with its lesson component, driven through one script driver (the pointer
// stays held across calls) and by closed-loop steering as a player would.
#include <algorithm>
#include <functional>
#include <sstream>
#include <string>

#include "ShippedRunFixture.h"
#include "data/Localization.h"
#include "platform/input/Input.h"
#include "run/VehicleManager.h"
#include "run_screens/InGameTutorial.h"

class TutorialRun : public ShippedRun {
protected:
    static constexpr float kHoldX = 270;
    static constexpr float kHoldY = 700;
    static constexpr float kCentreLaneX = 3.65f;

    void SetUp() override {
        ShippedRun::SetUp();
        StartRun(TutorialStage::CollectCash);
        tutorial = GameplayManager::inGameTutorial.Get();
        ASSERT_TRUE(tutorial);
        traffic = GameplayManager::vehicleManager.Get();
        ASSERT_NE(traffic, nullptr);
    }

    // Script lines on the fixture's one driver.
    void Do(const std::string& lines) {
        const std::string error = driver.RunScript(lines, "script");
        ASSERT_EQ(error, "") << out.str();
    }
    void Hold() {
        Do("hold " + std::to_string(kHoldX) + " " + std::to_string(kHoldY));
        offset = 0;
    }

    // Moves the held pointer sideways over `frames` frames.
    void DragBy(float dx, int frames) {
        Do("drag " + std::to_string(dx) + " 0 " + std::to_string(frames));
        offset += dx;
    }

    // Runs frames until `done` holds, at most `seconds` of real time; true when it held.
    static bool Until(const std::function<bool()>& done, double seconds) {
        const double until = engine::Time::RealTime() + seconds;
        while (!done()) {
            if (engine::Time::RealTime() >= until) return false;
            Frames(1);
        }
        return true;
    }
    bool UntilState(InGameTutState state, double seconds) {
        return Until([&] { return tutorial->GetState() == state; }, seconds);
    }
    bool UntilPrompt(const std::string& text, double seconds) {
        return Until([&] { return Prompt() == text; }, seconds);
    }

    // One frame of steering towards a world x while holding: the drag offset
    // from where the hold began grows with the distance to go.
    void SteerTowards(float x) {
        engine::Transform* ridden = Ridden();
        const float want = ridden ? std::clamp(10 * (x - ridden->position().x), -80.0f, 80.0f) : 0.0f;
        Do("drag " + std::to_string(want - offset) + " 0 1");
        offset = want;
    }
    // Steers towards x until the player's z passes `z`; false when the time runs out first.
    bool SteerUntilZ(float x, float z, double seconds) {
        const double until = engine::Time::RealTime() + seconds;
        while (run->GetPlayerPositionZ() <= z) {
            if (engine::Time::RealTime() >= until) return false;
            SteerTowards(x);
        }
        return true;
    }
    bool SteerUntil(float x, const std::function<bool()>& done, double seconds) {
        const double until = engine::Time::RealTime() + seconds;
        while (!done()) {
            if (engine::Time::RealTime() >= until) return false;
            SteerTowards(x);
        }
        return true;
    }

    std::string Prompt() { return TextAt("Canvas/TutorialGroup/Text"); }
    static std::string Key(const char* key) { return Localization::GetText(key); }
    engine::Transform* Ridden() const { return traffic->GetMountedVehicle(); }
    // A landing target under the ring ahead of the player (not the vehicle just left).
    bool TargetAhead() const {
        engine::Transform* target = traffic->availableToMount.Get();
        return target && target->position().z > run->GetPlayerPositionZ() + 2;
    }
    static float Scale() { return engine::Time::TimeScale(); }
    static engine::SceneObject* Group(const char* templateName) {
        return engine::SceneObject::Find(std::string(templateName) + "(Clone)");
    }

    std::ostringstream out;
    engine::ScriptDriver driver{out};
    float offset = 0;
    engine::Ref<InGameTutorial> tutorial;
    VehicleManager* traffic = nullptr;
};
