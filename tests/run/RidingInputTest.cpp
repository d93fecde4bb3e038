/*
 * Drives the steering of a ridden vehicle with scripted pointer events and checks the steering
 * value, the vehicle's heading target and the input state. Each test builds the riding scene, lets
 * the opening wait for input pass, then presses, drags or releases, with one frame run after each
 * pointer event so that the controller can act on it. Screen density and the full-lock drag length
 * set the scale from pixels to steering.
 */
#include <cmath>

#include "RidingFixture.h"

namespace {

// The steering value is the drag divided by the pixels of a full-lock drag, dpi * limitInInches,
// and the heading is 35 times that value held within -1 to 1. So 80 px at 320 dpi gives 80 / 320 =
// 0.25 and 8.75, while 320 px at 160 dpi gives 2 unclamped but a heading of 35.
struct DragCase {
    float dpi;
    float limitInInches;
    float dragPixels;
    float strafe;   // expected steering value
    float heading;  // expected heading target of the ridden vehicle
};

class SteeringFromDrag : public RidingFixture, public ::testing::WithParamInterface<DragCase> {};

TEST_P(SteeringFromDrag, GivesTheSteeringValueAndHeadingTarget) {
    const DragCase c = GetParam();
    engine::Screen::dpi = c.dpi;
    BuildRiding();
    input->limitInInches = c.limitInInches;
    SettleInput();
    Hold(270);
    DragTo(270 + c.dragPixels);
    EXPECT_NEAR(input->strafeValue, c.strafe, 1e-4f);
    ASSERT_NE(Ridden(), nullptr);
    EXPECT_NEAR(Ridden()->wantedRotationValue, c.heading, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Drags, SteeringFromDrag,
                         ::testing::Values(DragCase{160, 1, 80, 0.5f, 17.5f},     // half an inch right
                                           DragCase{160, 1, -160, -1, -35},       // one inch left: full lock
                                           DragCase{160, 1, 320, 2, 35},          // beyond full lock is clamped
                                           DragCase{320, 1, 80, 0.25f, 8.75f},    // denser screen
                                           DragCase{160, 0.5f, 40, 0.5f, 17.5f},  // shorter full-lock drag
                                           DragCase{0, 1, 80, 0.5f, 17.5f},       // no density reported: 160
                                           DragCase{-30, 1, 80, 0.5f, 17.5f}));   // nonsense density: 160

class TouchInput : public RidingFixture {};

TEST_F(TouchInput, DraggingRightAtTheRightmostLaneSendsNothingButLeftSteers) {
    BuildRiding();
    SettleInput();
    Vehicle* v = Ridden();
    // One unit past the road's upper x limit, so the drag right is ignored while the drag left in
    // the same hold still counts.
    v->transform().SetPosition({traffic->GetRoadMinMax().y + 1, 0, v->transform().position().z});
    Hold(270);
    DragTo(350);
    EXPECT_EQ(input->strafeValue, 0);
    DragTo(190);
    EXPECT_LT(input->strafeValue, 0);
}

TEST_F(TouchInput, ASecondFingerFreezesTheFrame) {
    BuildRiding();
    SettleInput();
    Hold(270);
    DragTo(350);
    const float heading = Ridden()->wantedRotationValue;
    // The pointer moves to 100 with the second touch present and the heading must not follow; the
    // same position is fed again once the touch is gone, and then steers left.
    engine::Input::SetExtraTouches(1);
    DragTo(100);
    EXPECT_EQ(Ridden()->wantedRotationValue, heading);
    engine::Input::SetExtraTouches(0);
    DragTo(100);
    EXPECT_LT(Ridden()->wantedRotationValue, 0);
}

TEST_F(TouchInput, ReleaseWhileJumpingIsBlockedStraightensTheVehicle) {
    BuildRiding();
    SettleInput();
    ASSERT_TRUE(input->jumpDisabled);
    Hold(270);
    DragTo(400);
    Release();
    EXPECT_EQ(input->inputState, InputState::BeforeStrafe);
    EXPECT_EQ(Ridden()->wantedRotationValue, 0);
    EXPECT_EQ(character->playerState, PlayerState::Mounted);
}

TEST_F(TouchInput, ReleaseAfterTheVehicleWentFromUnderThePlayerWaitsWithoutJumping) {
    BuildRiding();
    input->SetJump(true);
    SettleInput();
    Hold(270);
    // Empties the mounted reference while the finger is down, so the release finds no vehicle to
    // jump from and no jump may be counted.
    traffic->currentMounted.Reset();
    Release();
    EXPECT_EQ(input->inputState, InputState::BeforeStrafe);
    EXPECT_EQ(character->playerState, PlayerState::Mounted);
    EXPECT_EQ(run->GetJumpCount(), 0);
}

TEST_F(TouchInput, PauseDuringADragWaitsElevenFramesAgain) {
    BuildRiding();
    SettleInput();
    Hold(270);
    run->PauseGame();
    EXPECT_EQ(input->inputState, InputState::WaitBeforeInput);
    Unpause();
    Frames(10);
    EXPECT_EQ(input->inputState, InputState::WaitBeforeInput);
    Frames(1);
    EXPECT_EQ(input->inputState, InputState::BeforeStrafe);
}

}  // namespace
