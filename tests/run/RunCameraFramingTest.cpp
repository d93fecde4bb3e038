// The shipped run camera keeps the rider and the ridden car on screen in every
// lane, in its resting view and in the low chase view: the follow group's yaw
// towards the middle of the road must not push an outer lane off the screen.
#include <algorithm>
#include <sstream>
#include <string>

#include "platform/Screen.h"
#include "platform/physics/Collider.h"
#include "platform/physics/OrientedBox.h"
#include "platform/render/Camera.h"
#include "run/CameraShake.h"
#include "run/CheckForObjectsInFront.h"
#include "run/InputController.h"
#include "run/Vehicle.h"
#include "run/VehicleManager.h"
#include "run_screens/ShippedRunFixture.h"

namespace {

struct FramingCase {
    int lane;
    bool chaseView;
};

class RunCameraFraming : public ShippedRun, public ::testing::WithParamInterface<FramingCase> {
protected:
    // One driver for the whole test: the finger stays down between lines.
    void Drive(const std::string& lines) {
        const std::string error = driver.RunScript(lines, "drive");
        ASSERT_EQ(error, "") << out.str();
    }

    // Nothing but the ridden car on the road: this test is about the camera.
    void ClearTheRoad() {
        GameplayManager::vehicleManager->ShouldShowVehicles(TrafficLevel::None);
        GameplayManager::vehicleManager->DestroyAllVehiclesInVicinity(false);
        run->DestroyAllObjectsInVicinity("ObstaclesGroup", true);
    }

    // Holds the finger off its starting point so that the ridden car heads for
    // targetX, for `seconds` of frames.
    void SteerTo(float targetX, float seconds) {
        const InputController* input = GameplayManager::inputController.Get();
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (i % 30 == 0) ClearTheRoad();
            engine::Transform* ridden = GameplayManager::vehicleManager->GetMountedVehicle();
            ASSERT_NE(ridden, nullptr) << "the rider fell off";
            const float heading = std::clamp((targetX - ridden->position().x) * 6, -35.0f, 35.0f);
            const float offset = heading / 35 * input->limitInInches * input->dpi;
            std::ostringstream line;
            line << "drag " << offset - fingerOffset << " 0 1";
            fingerOffset = offset;
            Drive(line.str());
        }
    }

    // The screen x range of the ridden car's body and of the rider.
    void ScreenSpan(float& left, float& right) const {
        const engine::Camera& camera = *GameplayManager::mainCamera;
        left = 1e9f;
        right = -1e9f;
        auto add = [&](const engine::Vector3& world) {
            const engine::Vector3 s = camera.WorldToScreenPoint(world);
            left = std::min(left, s.x);
            right = std::max(right, s.x);
        };
        engine::Transform* ridden = GameplayManager::vehicleManager->GetMountedVehicle();
        for (engine::Collider* c : ridden->sceneObject().GetComponentsInChildren<engine::Collider>()) {
            if (c->GetComponent<CheckForObjectsInFront>()) continue;
            const engine::OrientedBox box = c->WorldBox();
            const engine::Vector3 h = box.AxisAlignedHalfExtents();
            for (float sx : {-1.0f, 1.0f})
                for (float sz : {-1.0f, 1.0f}) add(box.centre + engine::Vector3{sx * h.x, h.y, sz * h.z});
        }
        add(run->GetPlayerPosition());
    }

    std::ostringstream out;
    engine::ScriptDriver driver{out};
    float fingerOffset = 0;
};

TEST_P(RunCameraFraming, TheRiderAndTheRiddenCarStayOnScreen) {
    const FramingCase c = GetParam();
    StartRun();
    Drive("press Canvas/HeadstartScreen/PlayButton\nseconds 3.5\nhold 270 700\nframes 1");
    ASSERT_NE(GameplayManager::vehicleManager->GetMountedVehicle(), nullptr);
    if (c.chaseView)
        GameplayManager::mainCamera->GetComponent<CameraShake>()->StartTransition(CameraOrientation::CopChase);
    // Long enough for the group's slow yaw and the chase view to settle.
    SteerTo(GameplayManager::vehicleManager->GetLaneCenter(static_cast<float>(c.lane)), 4);
    if (HasFatalFailure()) return;
    float left = 0, right = 0;
    ScreenSpan(left, right);
    EXPECT_GE(left, 0) << "lane " << c.lane << (c.chaseView ? ", chase view" : ", resting view");
    EXPECT_LE(right, static_cast<float>(engine::Screen::width))
        << "lane " << c.lane << (c.chaseView ? ", chase view" : ", resting view");
}

INSTANTIATE_TEST_SUITE_P(EveryLaneInBothViews, RunCameraFraming,
                         ::testing::Values(FramingCase{0, false}, FramingCase{1, false}, FramingCase{2, false},
                                           FramingCase{3, false}, FramingCase{0, true}, FramingCase{1, true},
                                           FramingCase{2, true}, FramingCase{3, true}));

}  // namespace
