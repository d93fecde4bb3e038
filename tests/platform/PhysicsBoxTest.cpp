/*
 * Checks how turned, offset and scaled boxes meet, first through the physics world and then on
 * OrientedBox alone. The world tests place a box and small probes, run one or more frames and
 * count the enter calls that the fixture's logs added to the shared hits list. Poses are set
 * before the first frame, so these contacts come from where the boxes stand and not from a sweep.
 * The last test calls SweptOverlap directly and needs no engine.
 */
#include <cmath>
#include <ostream>

#include "PhysicsFixture.h"
#include "platform/Mathf.h"
#include "platform/physics/OrientedBox.h"

namespace physics_test {
namespace {

// A vehicle-like box (2 wide, 6 long) turned to a heading, and a small probe
// placed at a point given in the box's own frame.
struct HeadingCase {
    float heading;
    Vector3 local;
    bool touches;
    friend void PrintTo(const HeadingCase& c, std::ostream* os) {
        *os << "heading " << c.heading << ", local (" << c.local.x << ", " << c.local.z << ")";
    }
};

class PhysicsHeadingTest : public PhysicsTest, public ::testing::WithParamInterface<HeadingCase> {};

// The car reaches 1 to each side and 3 to each end, the probe 0.05 from its centre. At heading 40
// the local point (0, 0, -3.2) lies about (-2.06, -2.45) from the car's centre. That is inside the
// car's axis-aligned bounds of 2.69 by 2.94 but beyond its tail, so a test of bounds alone would
// report a false contact.
TEST_P(PhysicsHeadingTest, TurnedBoxTouchesWhatLiesInsideItsOwnFrame) {
    const HeadingCase& c = GetParam();
    SceneObject* car = Box("Car", {3, 0, 20}, {2, 1, 6});
    car->transform().SetEulerAngles({0, c.heading, 0});
    Box("Probe", car->transform().TransformPoint(c.local), {0.1f, 0.1f, 0.1f}, Body::None);
    Frames(1);
    EXPECT_EQ(Count("Car", "enter", "Probe"), c.touches ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsHeadingTest,
    ::testing::Values(HeadingCase{0, {0.9f, 0, 2.9f}, true}, HeadingCase{0, {1.2f, 0, 0}, false},
                      HeadingCase{15, {0.9f, 0, 2.9f}, true}, HeadingCase{15, {-0.9f, 0, -2.9f}, true},
                      HeadingCase{15, {0, 0, 3.2f}, false}, HeadingCase{30, {-0.9f, 0, 2.9f}, true},
                      HeadingCase{30, {1.2f, 0, 2.5f}, false}, HeadingCase{40, {0.9f, 0, 2.9f}, true},
                      HeadingCase{40, {0.9f, 0, -2.9f}, true}, HeadingCase{40, {-1.2f, 0, 2.9f}, false},
                      HeadingCase{40, {0, 0, -3.2f}, false}, HeadingCase{-40, {-0.9f, 0, 2.9f}, true},
                      HeadingCase{-40, {1.15f, 0, -2.9f}, false}));

TEST_F(PhysicsTest, PositiveHeadingTurnsTheBoxsNoseTowardPlusX) {
    SceneObject* car = Box("Car", {0, 0, 0}, {2, 1, 6});
    car->transform().SetEulerAngles({0, 40, 0});
    // Gives about 1.86 and 2.22, a point 2.9 along the turned nose and so 0.1 inside its end. The
    // mirrored point is about 2.86 to the side in the car's frame, well past the half width of 1.
    float s = std::sin(40 * Mathf::Deg2Rad) * 2.9f, c = std::cos(40 * Mathf::Deg2Rad) * 2.9f;
    Box("Right", {s, 0, c}, {0.1f, 0.1f, 0.1f}, Body::None);
    Box("Left", {-s, 0, c}, {0.1f, 0.1f, 0.1f}, Body::None);
    Frames(1);
    EXPECT_EQ(Count("Car", "enter", "Right"), 1);
    EXPECT_EQ(Count("Car", "enter", "Left"), 0);
}

TEST_F(PhysicsTest, ColliderCentreAndSizeTurnAndScaleWithTheObject) {
    SceneObject* car = Box("Car", {0, 0, 0});
    auto* box = car->GetComponent<BoxCollider>();
    box->center = {0, 0, 2};
    car->transform().SetLocalScale({1, 1, 2});
    car->transform().SetEulerAngles({0, 90, 0});  // the centre now lies at x = 4, the box 2 long along x
    // The box spans x 3..5 and the probe starts at 5.15, so they are apart. Size 1.3 doubled by
    // the scale gives 2.6, so the box then spans 2.7..5.3 and meets the probe.
    Box("Ahead", {5.2f, 0, 0}, {0.1f, 0.1f, 0.1f}, Body::None);
    // Stands where the collider's centre would lie if neither turn nor scale were applied to it.
    Box("Behind", {0, 0, 2}, {0.1f, 0.1f, 0.1f}, Body::None);
    Frames(1);
    EXPECT_EQ(Count("Car", "enter", "Ahead"), 0);
    box->size = {1, 1, 1.3f};
    Frames(1);
    EXPECT_EQ(Count("Car", "enter", "Ahead"), 1);
    EXPECT_EQ(Count("Car", "enter", "Behind"), 0);
}

TEST_F(PhysicsTest, MeanContactPointLiesInTheMiddleOfTheOverlap) {
    Box("A", {0, 0, 0}, {2, 2, 2});
    Box("B", {1.5f, 0.5f, 0}, {2, 2, 2}, Body::None);
    Frames(1);
    // Must stop the test on failure, because front() of an empty list is undefined.
    ASSERT_EQ(Count("A", "enter", "B"), 1);
    Vector3 p = hits.front().point;  // overlap: x 0.5..1, y -0.5..1, z -1..1
    EXPECT_NEAR(p.x, 0.75f, 1e-3f);
    EXPECT_NEAR(p.y, 0.25f, 1e-3f);
    EXPECT_NEAR(p.z, 0.0f, 1e-3f);
}

TEST(OrientedBoxTest, SweptOverlapGivesTheSpanOfTheMotionInWhichBoxesMeet) {
    OrientedBox a({0, 0, 0}, Quaternion::Identity(), {0.5f, 0.5f, 0.5f});
    OrientedBox wall({0, 0, 5}, Quaternion::Euler(0, 30, 0), {3, 1, 0.1f});
    OrientedBox::Span span = OrientedBox::SweptOverlap(a, {0, 0, 10}, wall, {0, 0, 0}, 0);
    ASSERT_TRUE(span.hit);
    // Enter and exit are fractions of the motion. The centres are level at z = 5 of 10, so the
    // span has to lie around 0.5.
    EXPECT_GT(span.enter, 0.3f);
    EXPECT_LT(span.exit, 0.7f);
    // A motion of 3 ends with the centres still 2 apart in z.
    EXPECT_FALSE(OrientedBox::SweptOverlap(a, {0, 0, 3}, wall, {0, 0, 0}, 0).hit);
    EXPECT_FALSE(OrientedBox::SweptOverlap(a, {0, 0, 10}, wall, {0, 0, 10}, 0).hit);  // moving together
    EXPECT_FALSE(OrientedBox::SweptOverlap(a.MovedBy({8, 0, 0}), {0, 0, 10}, wall, {0, 0, 0}, 0).hit);
}

}  // namespace
}  // namespace physics_test
