#pragma once
// The shipped run scene at the tutorial stage CollectCash: the tutorial run
// with its lesson component, driven through one script driver (the pointer
// stays held across calls) and by closed-loop steering as a player would.
#include <algorithm>
#include <cctype>
#include <functional>
#include <sstream>
#include <string>

#include "ShippedRunFixture.h"
#include "data/Localization.h"
#include "platform/input/Input.h"
#include "run/VehicleManager.h"
#include "platform/ui/RectTransform.h"
#include "run_screens/InGameTutorial.h"

// What a lesson state is given before its next frame.
enum class Given {
    Seconds,          // the state's timer runs out
    HeldFor,          // an unbroken hold of that many seconds
    Held,             // the pointer goes down
    Jumped,           // pointer up and no vehicle ridden
    Riding,           // the player rides a vehicle
    Aligned,          // a tutorial car 20 ahead in the ridden vehicle's lane
    NotAligned,       // the tutorial car 40 ahead
    TargetUnderRing,  // airborne with a landing target under the ring
    CashGoal,         // the cash lesson counts 300
    PassedObstacles,  // from the cash goal on: the obstacles group placed, then passed
    AtOnce,           // nothing
};

// A test name from a case's description: its words run together, capitalised.
inline std::string CaseName(const char* what) {
    std::string name;
    bool upper = true;
    for (const char* c = what; *c; ++c) {
        if (!std::isalnum(static_cast<unsigned char>(*c))) {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
        upper = false;
    }
    return name;
}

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

    // At the first lesson, not held: the lesson timer stands at 0.
    void AtFirstLesson() {
        ASSERT_TRUE(UntilState(InGameTutState::FirstTouchAndHold, 2));
        Frames(1);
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

    // A plain object standing in for the tutorial car, `ahead` in front of the ridden vehicle.
    void PlaceTutorialCar(float ahead) {
        engine::Transform* ridden = Ridden();
        ASSERT_NE(ridden, nullptr);
        engine::SceneObject* car = engine::SceneObject::Create("TestTutorialCar");
        car->transform().SetPosition(ridden->position() + engine::Vector3{0, 0, ahead});
        traffic->tutorialCarInFront = &car->transform();
    }

    // Puts the ridden vehicle, and the player with it, at z.
    void MoveRiddenTo(float z) {
        engine::Transform* ridden = Ridden();
        ASSERT_NE(ridden, nullptr);
        const engine::Vector3 p = ridden->position();
        ridden->SetPosition({p.x, p.y, z});
        const engine::Vector3 player = run->GetPlayerPosition();
        run->SetPlayerPositionVariable(player.x, player.y, z);
    }

    // Gives the tutorial, standing in `state`, what the case names, and runs
    // the frame (or the frames) in which it acts.
    void Give(Given given, InGameTutState state, float seconds) {
        switch (given) {
            case Given::Seconds: {
                const double start = engine::Time::RealTime();
                ASSERT_TRUE(Until([&] { return tutorial->GetState() != state; }, seconds + 1));
                EXPECT_GT(engine::Time::RealTime() - start, seconds) << "acted early";
                EXPECT_LT(engine::Time::RealTime() - start, seconds + 2.5 * kFrame) << "acted late";
                return;
            }
            case Given::HeldFor: {
                Hold();
                const double start = engine::Time::RealTime();
                ASSERT_TRUE(Until([&] { return tutorial->GetState() != state; }, seconds + 1));
                EXPECT_GT(engine::Time::RealTime() - start, seconds);
                return;
            }
            case Given::Held: Hold(); return;
            case Given::Jumped: traffic->currentMounted.Reset(); break;
            case Given::Riding: break;
            case Given::Aligned: PlaceTutorialCar(20); break;
            case Given::NotAligned: PlaceTutorialCar(40); break;
            case Given::TargetUnderRing:
                traffic->availableToMount = traffic->currentMounted.Get();
                traffic->currentMounted.Reset();
                break;
            case Given::CashGoal: tutorial->CashCollected(InGameTutorial::kCashGoal); break;
            case Given::PassedObstacles: {
                tutorial->SetStateForTests(InGameTutState::CheckForCollectingCash);
                tutorial->CashCollected(InGameTutorial::kCashGoal);
                Frames(1);
                AnalyticsCapture::Clear();
                const auto* end = Group("TutorialObstacles");
                ASSERT_NE(end, nullptr);
                tutorial->SetStateForTests(InGameTutState::CheckForObstaclesDodged);
                MoveRiddenTo(end->transform().Find("End")->position().z + 6);
                break;
            }
            case Given::AtOnce: break;
        }
        Frames(1);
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
    static engine::Image* Flash() {
        engine::SceneObject* flash = At("Canvas/TutorialGroup/WhiteFlash");
        return flash ? flash->GetComponent<engine::Image>() : nullptr;
    }

    std::ostringstream out;
    engine::ScriptDriver driver{out};
    float offset = 0;
    engine::Ref<InGameTutorial> tutorial;
    VehicleManager* traffic = nullptr;
};
