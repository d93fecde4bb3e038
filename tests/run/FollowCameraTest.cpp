/*
 * Checks how the follow camera tracks the player across and along the road, and how a shake and
 * the chase view move the camera on top of that. Tests either place the player by hand and call
 * SetCamera directly, or let whole frames run with the vehicle ridden. The direct steps use the
 * time of the last frame, so one frame must run before them.
 */
#include <cmath>

#include "RidingFixture.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

class FollowCamera : public RidingFixture {};

struct FollowCase {
    float playerX;
    float bias;  // offsetX
    float yaw;   // wantedRotY
};

class FollowCameraAt : public FollowCamera, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(FollowCameraAt, YawsTowardsTheMiddleAndBiasesTheGroup) {
    const FollowCase c = GetParam();
    BuildRiding();
    Frames(1);  // a frame of 1/60 s for the direct steps below
    run->SetPlayerPositionVariable(c.playerX, 2, 100);
    follow->SetCamera();
    EXPECT_NEAR(follow->offsetX, c.bias, 1e-4f);
    EXPECT_NEAR(follow->wantedRotY, c.yaw, 1e-4f);
    // A step closes 5/60 = 1/12 of the sideways gap, so 600 steps leave far less than the
    // tolerance below.
    for (int i = 0; i < 600; ++i) follow->SetCamera();
    const engine::Vector3 p = follow->transform().localPosition();
    // At x 6 the camera rests at 4.8 - 0.25 = 4.55; at x 20 the sum is 15.5 and the limit holds it
    // at 12.5.
    EXPECT_NEAR(p.x, std::clamp(c.playerX * 0.8f + c.bias, -12.5f, 12.5f), 1e-3f);
    EXPECT_NEAR(p.y, 1 + follow->offsetFromPlayer.y, 1e-4f);
    EXPECT_NEAR(p.z, 100 + follow->offsetFromPlayer.z, 1e-4f);
}

// Both values level off beyond x 12 on either side, which is why 12 and 20 expect the same.
// Between them the yaw falls by 1.125 per unit: -1.5 - 6 x 1.125 = -8.25.
INSTANTIATE_TEST_SUITE_P(Positions, FollowCameraAt,
                         ::testing::Values(FollowCase{-20, 0.5f, 12}, FollowCase{-12, 0.5f, 12},
                                           FollowCase{0, 0, -1.5f}, FollowCase{6, -0.25f, -8.25f},
                                           FollowCase{12, -0.5f, -15}, FollowCase{20, -0.5f, -15}));

TEST_F(FollowCamera, LagsSidewaysButNotAlongTheRoad) {
    BuildRiding();
    Frames(1);  // a frame of 1/60 s for the direct steps below
    run->SetPlayerPositionVariable(0, 0, 50);
    for (int i = 0; i < 600; ++i) follow->SetCamera();
    const float before = follow->cameraX;
    run->SetPlayerPositionVariable(10, 0, 80);
    follow->SetCamera();
    // One frame closes dt x 5 of the gap to 0.8 of the player's x.
    EXPECT_NEAR(follow->cameraX, before + (8 - before) * kDt * 5, 1e-3f);
    EXPECT_NEAR(follow->transform().localPosition().z, 80 + follow->offsetFromPlayer.z, 1e-4f);
    const engine::Vector3 angles = follow->transform().localEulerAngles();
    EXPECT_NEAR(angles.x, 45, 1e-2f);
}

TEST_F(FollowCamera, FollowsTheRiddenVehicleEveryFrame) {
    BuildRiding();
    Frames(30);
    EXPECT_NEAR(follow->transform().position().z, run->GetPlayerPositionZ() + follow->offsetFromPlayer.z, 1e-3f);
    EXPECT_NEAR(run->GetPlayerPositionZ(), character->transform().position().z, 1.0f);
}

TEST_F(FollowCamera, AShakeJigglesWithinItsAmountAndSettles) {
    BuildRiding();
    engine::Transform& camera = shake->transform();
    const engine::Vector3 rest = camera.localPosition();
    run->ShakeCamera(0.2f, 0.25f);
    bool moved = false;
    // 11 frames last 0.18 s, just inside the 0.2 s shake; the 3 frames after the loop carry it
    // past the end.
    for (int i = 0; i < 11; ++i) {
        Frames(1);
        const float off = (camera.localPosition() - rest).Magnitude();
        EXPECT_LE(off, 0.25f + 1e-4f);
        moved = moved || off > 0;
    }
    EXPECT_TRUE(moved);
    Frames(3);
    EXPECT_EQ(camera.localPosition(), rest);
    EXPECT_EQ(shake->shakeDuration, 0);
}

TEST_F(FollowCamera, AShakeRunsOnGameTimeSoSlowMotionStretchesIt) {
    BuildRiding();
    // Ended first so that the run's own time-scale coroutine does not replace the 0.5 set next.
    run->StopTimeScaleCoroutine();
    engine::Time::SetTimeScale(0.5f);
    run->ShakeCamera(0.2f, 0.25f);
    Frames(20);  // 0.33 s of real time, 0.17 s of game time
    EXPECT_GT(shake->shakeDuration, 0);
    // 26 frames in all are 0.43 s of real time but 0.22 s of game time, just past the 0.2 s asked
    // for.
    Frames(6);
    EXPECT_EQ(shake->shakeDuration, 0);
}

TEST_F(FollowCamera, NoShakeInTheTutorialRun) {
    BuildRiding();
    run->tutorialMode = true;
    run->ShakeCamera(0.2f, 0.25f);
    EXPECT_EQ(shake->shakeDuration, 0);
}

TEST_F(FollowCamera, ChaseViewMovesOnRealTimeAndReturns) {
    BuildRiding();
    shake->EndTransition();
    EXPECT_EQ(shake->transitionState, 0);
    shake->StartTransition(CameraOrientation::CopChase);
    run->StopTimeScaleCoroutine();
    engine::Time::SetTimeScale(0.1f);
    // 10 s of real time is only 1 s of game time at this scale.
    Frames(600);
    EXPECT_NEAR(shake->transform().localPosition().y, -6, 0.05f);
    shake->EndTransition();
    // Ending the chase view only starts the way back: the state is 10 until the camera is home,
    // then 0.
    EXPECT_EQ(shake->transitionState, 10);
    ASSERT_TRUE(FramesUntil([&] { return shake->transitionState == 0; }, 2000));
    EXPECT_EQ(shake->transform().localPosition(), engine::Vector3::Zero());
}

}  // namespace
