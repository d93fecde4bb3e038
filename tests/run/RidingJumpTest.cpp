/*
 * Covers a whole jump: leaving the vehicle, the flight in slow motion, the ring that picks a
 * target, the catch and glide, and the landing or the fall on the road. Most tests go through the
 * helpers of the Riding class, which release a hold to jump and then pin the time scale so that
 * distances can be worked out by hand. The parameterised tests check the numbers behind this: jump
 * strength, ring size, collection upgrades and the circle and rectangle overlap. Frames are run
 * between steps because the state changes happen in the frame loop.
 */
#include <cmath>

#include "RidingFixture.h"
#include "data/SportsCarInventory.h"
#include "run/MyMath.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

class Riding : public RidingFixture {
protected:
    // Jumps off the ridden vehicle by a hold and a release.
    void JumpOff() {
        // Jumping is blocked after the scene is built, and a release would then just straighten
        // the vehicle, so it has to be allowed before the hold.
        input->SetJump(true);
        SettleInput();
        Hold(270);
        Release();
    }
    // Keeps slow motion fixed at the given scale.
    void FixTimeScale(float scale) {
        // The running time-scale change is stopped first, or it would go on writing its own value
        // over the fixed one.
        run->StopTimeScaleCoroutine();
        engine::Time::SetTimeScale(scale);
    }
    // Jumps off in slow motion and puts a standing vehicle where the ring will
    // pass (the flight covers about 33 m per real second); null when the ring
    // never found it.
    Vehicle* JumpTowardsATarget() {
        // The target is placed after the jump, measured from where the player is in flight: 9
        // units ahead, while the ring flies 6 ahead of him. Both speeds are zeroed so that the
        // vehicle neither rolls on nor works back up to a wanted speed. Callers must check for
        // null before using the result.
        JumpOff();
        FixTimeScale(0.55f);
        Vehicle* target = PlaceAhead(run->GetPlayerPositionZ() + 9, 2);
        target->currentSpeed = target->wantedSpeed = 0;
        return FramesUntil([&] { return traffic->IsVehicleAvailableToMount(); }, 120) ? target : nullptr;
    }
    // A vehicle placed with its rear end at z in a lane.
    Vehicle* PlaceAhead(float z, int lane) {
        // Relies on SpawnVehicle putting the new vehicle at the end of the current list.
        traffic->SpawnVehicle(z, lane);
        Vehicle* v = VehicleOf(traffic->CurrentVehicles().back());
        return v;
    }
};

// The input vector's length is multiplied by 5 and held between 40 and 60 for a living player: {0,
// 10} gives 50, {3, 4} gives 25 and is raised to 40, and {0, 300} gives 1500 and is cut to 60.
// With no health left the input's strength does not count: the throw is 3 along the road and 5 up,
// without the ring.
struct JumpCase {
    engine::Vector2 input;
    bool dying;
    float horizontal;  // expected |jumpVector|
    float upward;
    bool ringShown;
};

class JumpVector : public Riding, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(JumpVector, FromTheInputVector) {
    const JumpCase c = GetParam();
    BuildRiding();
    if (c.dying) run->playerHealth = 0;
    // Called directly, with no touch or frame in between, so the values checked are those the jump
    // starts with, before gravity has acted.
    character->Jump(c.input);
    EXPECT_NEAR(character->jumpVector.Magnitude(), c.horizontal, 1e-3f);
    EXPECT_NEAR(character->currentUpwardVelocity, c.upward, 1e-3f);
    EXPECT_EQ(character->GetLasso()->sceneObject().activeSelf(), c.ringShown);
    EXPECT_EQ(character->playerState, PlayerState::InJump);
    EXPECT_EQ(character->transform().parent(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Jumps, JumpVector,
                         ::testing::Values(JumpCase{{0, 30}, false, 60, 17, true},   // the input's least vector
                                           JumpCase{{3, 4}, false, 40, 16, true},    // 25 long: raised to 40
                                           JumpCase{{0, 10}, false, 50, 17, true},   // 50 long: upward capped
                                           JumpCase{{0, 300}, false, 60, 17, true},  // capped at 60
                                           JumpCase{{0, 30}, true, 3, 5, false}));   // thrown off a wreck

TEST_F(Riding, ReleaseJumpsAlongTheHeadingAndSlowsTime) {
    BuildRiding();
    const float speed = Ridden()->GetCurrentSpeed();
    ASSERT_GT(speed, 0);
    JumpOff();
    EXPECT_EQ(input->inputState, InputState::InJump);
    EXPECT_EQ(character->playerState, PlayerState::InJump);
    EXPECT_EQ(traffic->GetMountedVehicle(), nullptr);
    ASSERT_NE(traffic->GetLastMounted(), nullptr);
    EXPECT_EQ(VehicleOf(traffic->GetLastMounted())->GetMountedState(), MountedState::Justleft);
    EXPECT_NEAR(character->jumpVector.x, 0, 1e-3f);
    // The y of the jump vector is the speed along the road, which moves the player in world z; x
    // is the sideways part, zero here as the vehicle heads straight on.
    EXPECT_NEAR(character->jumpVector.y, 60, 1e-3f);
    Frames(60);
    EXPECT_NEAR(engine::Time::TimeScale(), 0.55f, 1e-3f);
}

TEST_F(Riding, FlightFollowsGravityInScaledTime) {
    BuildRiding();
    JumpOff();
    FixTimeScale(0.55f);
    // One frame of flight passes before the position and upward speed are sampled, so both belong
    // to the same moment.
    Frames(1);
    engine::Vector3 p = character->transform().position();
    float up = character->currentUpwardVelocity;
    const float dt = kDt * 0.55f;
    for (int i = 0; i < 30; ++i) {
        // Position moves with the old upward speed before gravity of 20 lowers it. The order
        // matters to the check: with a step of 0.55 / 60 s, swapping the two lines would shift the
        // height by 20 * dt * dt * 30, about 0.05 after 30 frames, five times the tolerance.
        p += engine::Vector3{0, up, 60} * dt;
        up -= 20 * dt;
    }
    Frames(30);
    const engine::Vector3 now = character->transform().position();
    EXPECT_NEAR(now.z, p.z, 1e-2f);
    EXPECT_NEAR(now.y, p.y, 1e-2f);
    EXPECT_NEAR(run->GetPlayerPositionZ(), now.z, 1e-4f);
}

TEST_F(Riding, AMissedLandingEndsOnTheRoadWithMissedJump) {
    BuildRiding();
    // A reason is already set, so the test shows that a missed landing replaces it when the player
    // still has health; the next test shows the opposite with health at zero.
    run->SetDeathReason("car-collision");
    JumpOff();
    ASSERT_TRUE(FramesUntil([&] { return character->groundHit; }));
    const engine::Vector3 p = character->transform().position();
    EXPECT_EQ(p.y, 0);
    EXPECT_EQ(run->deathReason, "missed-jump");
    EXPECT_FALSE(character->GetLasso()->sceneObject().activeSelf());
    EXPECT_TRUE(run->almostDead);
    // The death slide: 10 m on along the heading from where he came down
    // (its first steps run in the landing frame), then still.
    Frames(180);
    // Measured from the position after the landing frame, which already holds the first part of
    // the slide, hence a range below 10 and not 10 itself.
    const float slid = character->transform().position().z - p.z;
    EXPECT_GT(slid, 7.5f);
    EXPECT_LT(slid, 10.0f);
    Frames(10);
    EXPECT_EQ(character->transform().position().z - p.z, slid);
    EXPECT_EQ(animation->myAnimator->TriggerCount("Death"), 1);
}

TEST_F(Riding, AFallAfterAWreckKeepsTheCollisionReason) {
    BuildRiding();
    run->SetDeathReason("car-collision");
    run->playerHealth = 0;
    character->transform().SetParent(nullptr, true);
    character->Jump({0, 30});
    ASSERT_TRUE(FramesUntil([&] { return character->groundHit; }));
    EXPECT_EQ(run->deathReason, "car-collision");
}

struct RingCase {
    float difficulty;
    bool tutorial;
    float radius;
};

class RingRadius : public Riding, public ::testing::WithParamInterface<RingCase> {};

TEST_P(RingRadius, ShrinksWithDifficulty) {
    const RingCase c = GetParam();
    BuildRiding();
    JumpOff();
    // Set after the jump has begun: the radius is worked out again in flight, so the single frame
    // below is enough for it to show.
    run->difficulty = c.difficulty;
    run->tutorialMode = c.tutorial;
    Frames(1);
    // The run's difficulty grows by a hair during the frame.
    EXPECT_NEAR(character->lassoRadius, c.radius, 2e-3f);
    engine::Transform* ring = character->GetLasso();
    EXPECT_NEAR(ring->localScale().x, c.radius, 2e-3f);
    EXPECT_NEAR(ring->position().y, 0.1f, 1e-3f);
    const engine::Vector3 toRing = ring->position() - character->transform().position();
    EXPECT_NEAR(toRing.z, 6, 1e-2f);
    EXPECT_NEAR(toRing.x, 0, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, RingRadius,
                         ::testing::Values(RingCase{0, false, 8}, RingCase{0.1f, false, 8 - 5 * 0.35f},
                                           RingCase{1 / 3.5f, false, 3}, RingCase{2, false, 3}, RingCase{2, true, 8}));

struct UpgradeCase {
    // Level -1 means nothing bought, and a level includes the upgrades of the levels below it.
    // Reward 20 is a percentage, giving the ring factor 1.2, while reward 3 is added to the
    // patience: 20 + 3 = 23.
    int level;            // the Tinroof Sedan collection's bought level
    float ringFactor;     // StickTheLanding (bought at level 0, reward 20)
    float firstPatience;  // the first vehicle doubled, then Velmoor (bought at level 3, reward 3) added
};

class RiddenCollectionUpgrades : public Riding, public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(RiddenCollectionUpgrades, SizeTheRingAndLengthenPatience) {
    const UpgradeCase c = GetParam();
    // The level is set once the inventory exists but before the scene is built, because the
    // vehicle reads its patience during its own set-up.
    BuildRiding(TutorialStage::PostTutorial, {"VehicleTinroofSedan"},
                [&] { InventoryManager::SportsCars()->GetCarForID(3)->currentLevel = c.level; });
    Frames(1);  // the vehicle's own set-up runs before its first frame
    EXPECT_NEAR(Ridden()->angryLimit, c.firstPatience, 0.05f);
    JumpOff();
    Frames(1);
    EXPECT_NEAR(character->GetLasso()->localScale().x, character->lassoRadius * c.ringFactor, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Levels, RiddenCollectionUpgrades,
                         ::testing::Values(UpgradeCase{-1, 1, 20}, UpgradeCase{0, 1.2f, 20}, UpgradeCase{3, 1.2f, 23}));

// A hit means the distance from the centre to the nearest point of the rectangle is less than the
// radius. For (-0.5, 4.5) the nearest point is the corner (0, 4), at sqrt(0.5), about 0.71, which
// is under 0.8; for (1, -3) it is (1, 0), at 3, which is over 2.9.
struct RectCase {
    engine::Vector2 centre;
    float radius;
    bool hit;
};

class CircleRectangle : public ::testing::TestWithParam<RectCase> {};

TEST_P(CircleRectangle, OverlapIsStrict) {
    const RectCase c = GetParam();
    // Rectangle from (0, 0) to (2, 4).
    EXPECT_EQ(MyMath::CircleRectangleIntersectTest(0, 0, 2, 4, c.centre, c.radius), c.hit);
}

INSTANTIATE_TEST_SUITE_P(Cases, CircleRectangle,
                         ::testing::Values(RectCase{{1, 2}, 0.1f, true},         // centre inside
                                           RectCase{{3, 2}, 1, false},           // touching the right edge
                                           RectCase{{3, 2}, 1.01f, true},        // just over it
                                           RectCase{{-0.5f, 4.5f}, 0.8f, true},  // near the corner
                                           RectCase{{-1, 5}, 1.4f, false},       // corner distance sqrt(2) > 1.4
                                           RectCase{{1, -3}, 2.9f, false}));

TEST_F(Riding, TheRingPicksTheVehicleUnderItAndLightsIt) {
    BuildRiding();
    const float z = run->GetPlayerPositionZ();
    // A second vehicle in the same lane but far beyond the ring, so that picking any vehicle ahead
    // would not pass.
    Vehicle* far = PlaceAhead(z + 80, 2);
    Vehicle* target = JumpTowardsATarget();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(traffic->availableToMount.Get(), &target->transform());
    EXPECT_NE(target->objectToTint->GetComponent<engine::Renderer>()->material().Emission(), engine::Color::Black());
    EXPECT_NE(traffic->availableToMount.Get(), &far->transform());
    EXPECT_NE(traffic->availableToMount.Get(), traffic->GetLastMounted());
}

TEST_F(Riding, ATouchCatchesTheTargetAndTheGlideMountsIt) {
    BuildRiding();
    Vehicle* target = JumpTowardsATarget();
    ASSERT_NE(target, nullptr);
    // The pointer goes down and is not lifted, as the end of the test depends on the finger still
    // being held after the mount.
    engine::Input::FeedPointerDown({270, 500});
    Frames(1);
    EXPECT_EQ(input->inputState, InputState::GoingTowardsCar);
    EXPECT_EQ(character->playerState, PlayerState::GoingTowardsCar);
    EXPECT_EQ(traffic->GetVehicleToMount(), &target->transform());
    EXPECT_FALSE(character->GetLasso()->sceneObject().activeSelf());
    EXPECT_EQ(target->objectToTint->GetComponent<engine::Renderer>()->material().Emission(), engine::Color::Black());
    ASSERT_TRUE(FramesUntil([&] { return character->playerState == PlayerState::Mounted; }, 120));
    EXPECT_EQ(traffic->GetMountedVehicle(), &target->transform());
    EXPECT_EQ(character->transform().parent(), target->transform().Find("AttachPoint"));
    EXPECT_EQ(character->transform().localPosition(), engine::Vector3::Zero());
    EXPECT_EQ(target->GetMountedState(), MountedState::Mounted);
    EXPECT_EQ(run->GetJumpCount(), 1);
    EXPECT_NEAR(shake->shakeAmount, 0.25f, 1e-6f);
    EXPECT_GT(shake->shakeDuration, 0);
    EXPECT_EQ(animation->myAnimator->TriggerCount("Land"), 1);
    EXPECT_EQ(traffic->GetLastMounted(), nullptr);
    // The finger still down after the catch is the next hold.
    Frames(30);
    EXPECT_EQ(input->inputState, InputState::Strafing);
    EXPECT_NEAR(engine::Time::TimeScale(), 1, 1e-3f);
}

TEST_F(Riding, AVehicleRemovedDuringTheGlideLeavesThePlayerFallingOn) {
    BuildRiding();
    Vehicle* target = JumpTowardsATarget();
    ASSERT_NE(target, nullptr);
    engine::Input::FeedPointerDown({270, 500});
    Frames(1);
    ASSERT_EQ(character->playerState, PlayerState::GoingTowardsCar);
    // Removes the target in mid-glide. The player must not go with it: he stays in the scene
    // without a parent and falls to the road like any missed jump.
    traffic->DestroyVehicle(&target->transform());
    Frames(1);
    ASSERT_NE(GameplayManager::character, nullptr);
    EXPECT_EQ(character->transform().parent(), nullptr);
    ASSERT_TRUE(FramesUntil([&] { return character->groundHit; }));
    EXPECT_EQ(run->deathReason, "missed-jump");
}

TEST_F(Riding, ATouchWithoutATargetDoesNotCatch) {
    BuildRiding();
    JumpOff();
    Frames(2);
    // Nothing but the vehicle just left is near, and that one is not offered as a target, so the
    // tap has nothing to catch.
    Tap();
    EXPECT_EQ(input->inputState, InputState::InJump);
}

}  // namespace
