/*
 * Checks that the layer matrix decides which pairs report, for solid and trigger colliders alike.
 * The parameterized suite switches two layer pairs off, puts two overlapping boxes on the layers
 * of each case and compares the number of calls with the expected one. Two further tests use the
 * matrix directly: one for its symmetry, its range and its reset by Install, the other for layers
 * that change while boxes touch.
 */
#include <ostream>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

// Three layers of a game's contacts and the matrix under test: cars ignore
// cops, rocks ignore rocks.
constexpr int kCars = 9;
constexpr int kRocks = 10;
constexpr int kCops = 11;
constexpr int kDefault = 0;
constexpr int kLast = 31;
// Setting a pair with this index changes nothing, and reading one gives true.
constexpr int kOutOfRange = 40;

struct LayerCase {
    int a, b;
    bool trigger;
    bool reports;
    friend void PrintTo(const LayerCase& c, std::ostream* os) {
        *os << "layers " << c.a << ", " << c.b << (c.trigger ? " (trigger)" : "");
    }
};

class PhysicsLayerTest : public PhysicsTest, public ::testing::WithParamInterface<LayerCase> {
protected:
    void SetUp() override {
        // Has to come first, because it runs Install, which makes the layers collide again and
        // would undo the two settings below.
        PhysicsTest::SetUp();
        PhysicsWorld::Get().SetLayerCollision(kCars, kCops, false);
        PhysicsWorld::Get().SetLayerCollision(kRocks, kRocks, false);
    }
};

// Both boxes have rigid bodies, so a silent pair is silent because of its layers. All kinds of
// call are counted, since a case may give a contact or a trigger enter.
TEST_P(PhysicsLayerTest, PairsReportAsTheMatrixSays) {
    const LayerCase& c = GetParam();
    SceneObject* a = Box("A", {0, 0, 0});
    SceneObject* b = Box("B", {0.5f, 0, 0});
    a->SetLayer(c.a);
    b->SetLayer(c.b);
    b->GetComponent<BoxCollider>()->isTrigger = c.trigger;
    Frames(1);
    EXPECT_EQ(CountAll("A"), c.reports ? 1 : 0);
    EXPECT_EQ(CountAll("B"), c.reports ? 1 : 0);
}

// Cars and cops appear in both orders and also with a trigger, so neither the order nor the
// collider's kind may get round the matrix.
INSTANTIATE_TEST_SUITE_P(Physics, PhysicsLayerTest,
                         ::testing::Values(LayerCase{kCars, kCops, false, false}, LayerCase{kCops, kCars, false, false},
                                           LayerCase{kCars, kCops, true, false},
                                           LayerCase{kRocks, kRocks, false, false},
                                           LayerCase{kCars, kRocks, false, true}, LayerCase{kRocks, kCops, false, true},
                                           LayerCase{kCars, kCars, false, true}, LayerCase{kCops, kCops, true, true},
                                           LayerCase{kDefault, kCars, false, true},
                                           LayerCase{kLast, kRocks, false, true}));

TEST_F(PhysicsTest, LayerMatrixIsSymmetricAndInstallRestoresIt) {
    PhysicsWorld& world = PhysicsWorld::Get();
    EXPECT_TRUE(world.GetLayerCollision(kCars, kCops));
    world.SetLayerCollision(kCops, kCars, false);
    EXPECT_FALSE(world.GetLayerCollision(kCars, kCops));
    EXPECT_FALSE(world.GetLayerCollision(kCops, kCars));
    EXPECT_TRUE(world.GetLayerCollision(kCars, kRocks));
    world.SetLayerCollision(kOutOfRange, kCars, false);  // ignored
    EXPECT_TRUE(world.GetLayerCollision(kOutOfRange, kCars));
    world.SetLayerCollision(kCars, kCops, true);
    EXPECT_TRUE(world.GetLayerCollision(kCops, kCars));
    world.SetLayerCollision(kCars, kCops, false);
    // The pair is switched off just before, so the last check can pass only if Install restores it
    // in the world already referred to.
    PhysicsWorld::Install();
    EXPECT_TRUE(world.GetLayerCollision(kCars, kCops));
}

TEST_F(PhysicsTest, ChangingALayerMidContactEndsThePair) {
    PhysicsWorld::Get().SetLayerCollision(kCars, kCops, false);
    SceneObject* a = Box("A", {0, 0, 0});
    a->SetLayer(kCars);
    Box("B", {0.5f, 0, 0})->SetLayer(kRocks);
    Frames(2);
    // This change keeps the pair alive: the calls so far are an enter and a stay, and the next
    // frame adds the second stay. Moving B to the cars' layer then makes a forbidden pair, and the
    // last two frames add nothing.
    a->SetLayer(kCops);  // rocks and cops still collide
    Frames(1);
    SceneObject::Find("B")->SetLayer(kCars);
    Frames(2);
    EXPECT_EQ(Count("A", "enter"), 1);
    EXPECT_EQ(Count("A", "stay"), 2);
}

}  // namespace
}  // namespace physics_test
