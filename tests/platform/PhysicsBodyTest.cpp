/*
 * Runs a small physics world frame by frame and checks how bodies fall, glide, slow down and spin,
 * and which body a collider counts as its own. Tests place a body, set its fields directly,
 * advance the world with Frames and read the result from the body and its transform. A frame lasts
 * 0.02 s, so fifty make one second, and the expected numbers follow from that.
 */
#include <cmath>

#include "PhysicsFixture.h"
#include "platform/Mathf.h"
#include "platform/Time.h"

namespace physics_test {
namespace {

class PhysicsBodyTest : public PhysicsTest {
protected:
    Rigidbody* MakeBody(Vector3 position) {
        SceneObject* o = SceneObject::Create("Body");
        o->transform().SetPosition(position);
        return o->AddComponent<Rigidbody>();
    }
    static float Y(Rigidbody* rb) { return rb->transform().position().y; }
};

TEST_F(PhysicsBodyTest, GravityPullsDownUntilTheGround) {
    Rigidbody* rb = MakeBody({0, 10, 0});
    Frames(50);  // one second
    EXPECT_NEAR(rb->velocity.y, -9.81f, 1e-3f);
    // The exact fall is 4.905 m. Moving in steps of 0.02 s puts the result off by up to 0.5 * 9.81
    // * 0.02, about 0.098, which the tolerance just covers.
    EXPECT_NEAR(Y(rb), 10 - 0.5f * 9.81f, 0.1f);
    Frames(50);
    // Falling 10 m takes about 1.43 s, so after two seconds the body has landed, and its downward
    // speed is gone.
    EXPECT_FLOAT_EQ(Y(rb), 0.0f);
    EXPECT_FLOAT_EQ(rb->velocity.y, 0.0f);
}

TEST_F(PhysicsBodyTest, WithoutGroundABodyFallsOnAndOneBelowTheGroundIsLeftThere) {
    Rigidbody* sunk = MakeBody({0, -1.8f, 0});
    sunk->useGravity = false;
    Rigidbody* falling = MakeBody({5, -1, 0});
    Frames(10);
    EXPECT_FLOAT_EQ(Y(sunk), -1.8f);
    EXPECT_LT(Y(falling), -1.1f);  // already below: the ground does not lift it
    // An empty ground height means no ground at all: a body that starts at height 0 now falls,
    // where the ground would have held it.
    PhysicsWorld::Get().groundHeight.reset();
    Rigidbody* high = MakeBody({0, 0, 0});
    Frames(10);
    EXPECT_LT(Y(high), -0.1f);
}

TEST_F(PhysicsBodyTest, KinematicAndGravityFreeBodiesKeepTheirHeight) {
    Rigidbody* kinematic = MakeBody({0, 3, 0});
    kinematic->isKinematic = true;
    kinematic->velocity = {5, 0, 0};
    Rigidbody* floating = MakeBody({0, 3, 0});
    floating->useGravity = false;
    floating->velocity = {0, 0, 10};
    Frames(50);
    // With a velocity of 5 an ordinary body would have reached x = 5; a kinematic one ignores it,
    // and gravity too.
    EXPECT_EQ(kinematic->transform().position(), Vector3(0, 3, 0));
    EXPECT_NEAR(floating->transform().position().z, 10.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Y(floating), 3.0f);
}

TEST_F(PhysicsBodyTest, DragSlowsBodyAndSpin) {
    Rigidbody* rb = MakeBody({0, 0, 0});
    rb->useGravity = false;
    rb->velocity = {10, 0, 0};
    rb->drag = 3;
    rb->angularVelocity = {0, 0, 1};
    rb->angularDrag = 2;
    Frames(50);
    float steps = 50;
    // Each step divides the speed by 1 + drag * frame time. For the drag of 3 that is 1.06, and
    // fifty steps bring 10 down to about 0.54.
    EXPECT_NEAR(rb->velocity.x, 10 * std::pow(1 / (1 + 3 * kFrame), steps), 1e-3f);
    EXPECT_NEAR(rb->angularVelocity.z, std::pow(1 / (1 + 2 * kFrame), steps), 1e-4f);
}

TEST_F(PhysicsBodyTest, AngularVelocityTurnsInRadiansPerSecondUnlessFrozen) {
    Rigidbody* spinning = MakeBody({0, 0, 0});
    spinning->useGravity = false;
    // Set to zero so the turn is exactly 10 * 0.02 = 0.2 radians, about 11.5 degrees.
    spinning->angularDrag = 0;
    spinning->angularVelocity = {0, 0, -10};
    Rigidbody* frozen = MakeBody({0, 0, 0});
    frozen->useGravity = false;
    frozen->angularVelocity = {0, 2, -10};
    // Freezes x and z but leaves y free: the z spin is set to zero while the y spin still turns
    // the body.
    frozen->SetFreezeRotation(true, false, true);
    Frames(1);
    EXPECT_NEAR(Quaternion::Angle(spinning->transform().rotation(), Quaternion::Euler(0, 0, -0.2f * Mathf::Rad2Deg)), 0,
                0.05f);
    EXPECT_EQ(frozen->angularVelocity.z, 0);
    EXPECT_GT(frozen->transform().eulerAngles().y, 0);
    EXPECT_NEAR(frozen->transform().eulerAngles().z, 0, 1e-3f);
}

TEST_F(PhysicsBodyTest, ChildBodyMovesInWorldSpaceAndNothingMovesWhileTimeStands) {
    SceneObject* pivot = SceneObject::Create("Pivot");
    pivot->transform().SetEulerAngles({0, 90, 0});
    SceneObject* car = SceneObject::Create("Car", &pivot->transform());
    auto* rb = car->AddComponent<Rigidbody>();
    rb->useGravity = false;
    rb->velocity = {0, 0, 50};
    Frames(1);
    // 50 * 0.02 = 1 along the world's z axis. Were the velocity taken in the pivot's space, its 90
    // degree turn would send the car along x.
    EXPECT_NEAR(car->transform().position().z, 1.0f, 1e-4f);
    Time::SetTimeScale(0);
    Frames(5);
    EXPECT_NEAR(car->transform().position().z, 1.0f, 1e-4f);
}

}  // namespace

TEST_F(PhysicsBodyTest, AColliderFollowsItsBodyThroughAdditionsDestructionAndReparenting) {
    SceneObject* holder = SceneObject::Create("Holder");
    SceneObject* other = SceneObject::Create("Other");
    auto* otherBody = other->AddComponent<Rigidbody>();
    SceneObject* part = SceneObject::Create("Part", &holder->transform());
    auto* box = part->AddComponent<BoxCollider>();
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    // Added after the collider, on the parent, so the collider cannot rely on what it found when
    // it was created.
    auto* holderBody = holder->AddComponent<Rigidbody>();
    EXPECT_EQ(box->attachedRigidbody(), holderBody) << "a body added above";
    part->transform().SetParent(&other->transform());
    EXPECT_EQ(box->attachedRigidbody(), otherBody) << "a new parent";
    part->transform().SetParent(&holder->transform());
    EXPECT_EQ(box->attachedRigidbody(), holderBody);
    // Destroyed at once and not at a later frame, since the next line checks the result without
    // running one.
    SceneObject::DestroyImmediate(holderBody);
    EXPECT_EQ(box->attachedRigidbody(), nullptr) << "a destroyed one is left behind";
    // Part itself is not moved here; only its parent is, and the search upward now reaches the
    // body on Other.
    holder->transform().SetParent(&other->transform());
    EXPECT_EQ(box->attachedRigidbody(), otherBody) << "an ancestor's new parent counts too";
    auto* ownBody = part->AddComponent<Rigidbody>();
    EXPECT_EQ(box->attachedRigidbody(), ownBody) << "its own object's comes first";
}

}  // namespace physics_test
