#include <ostream>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

// The matrix under test: traffic ignores police, obstacles ignore obstacles.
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
        PhysicsTest::SetUp();
        PhysicsWorld::Get().SetLayerCollision(PhysicsWorld::TrafficLayer, PhysicsWorld::PoliceLayer, false);
        PhysicsWorld::Get().SetLayerCollision(PhysicsWorld::ObstacleLayer, PhysicsWorld::ObstacleLayer, false);
    }
};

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

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsLayerTest,
                         ::testing::Values(LayerCase{9, 11, false, false}, LayerCase{11, 9, false, false},
                                           LayerCase{9, 11, true, false}, LayerCase{10, 10, false, false},
                                           LayerCase{9, 10, false, true}, LayerCase{10, 11, false, true},
                                           LayerCase{9, 9, false, true}, LayerCase{11, 11, true, true},
                                           LayerCase{0, 9, false, true}, LayerCase{31, 10, false, true}));

TEST_F(PhysicsTest, LayerMatrixIsSymmetricAndInstallRestoresIt) {
    PhysicsWorld& world = PhysicsWorld::Get();
    EXPECT_TRUE(world.GetLayerCollision(9, 11));
    world.SetLayerCollision(11, 9, false);
    EXPECT_FALSE(world.GetLayerCollision(9, 11));
    EXPECT_FALSE(world.GetLayerCollision(11, 9));
    EXPECT_TRUE(world.GetLayerCollision(9, 10));
    world.SetLayerCollision(40, 9, false);  // ignored
    EXPECT_TRUE(world.GetLayerCollision(40, 9));
    world.SetLayerCollision(9, 11, true);
    EXPECT_TRUE(world.GetLayerCollision(11, 9));
    world.SetLayerCollision(9, 11, false);
    PhysicsWorld::Install();
    EXPECT_TRUE(world.GetLayerCollision(9, 11));
}

TEST_F(PhysicsTest, ChangingALayerMidContactEndsThePair) {
    PhysicsWorld::Get().SetLayerCollision(9, 11, false);
    SceneObject* a = Box("A", {0, 0, 0});
    a->SetLayer(9);
    Box("B", {0.5f, 0, 0})->SetLayer(10);
    Frames(2);
    a->SetLayer(11);  // 10 and 11 still collide
    Frames(1);
    SceneObject::Find("B")->SetLayer(9);
    Frames(2);
    EXPECT_EQ(Count("A", "enter"), 1);
    EXPECT_EQ(Count("A", "stay"), 2);
}

}  // namespace
}  // namespace physics_test
