#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/Engine.h"

using namespace engine;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

struct EulerCase {
    Vector3 euler;
    Vector3 forward;  // where +z ends up
    Vector3 right;    // where +x ends up
};

class EulerConventions : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerConventions, AppliesZThenXThenY) {
    const EulerCase& c = GetParam();
    Quaternion q = Quaternion::Euler(c.euler);
    ExpectNear(q * Vector3::Forward(), c.forward);
    ExpectNear(q * Vector3::Right(), c.right);
    // Round trip through Euler angles gives the same rotation.
    Quaternion back = Quaternion::Euler(q.EulerAngles());
    ExpectNear(back * Vector3::Forward(), c.forward);
    ExpectNear(back * Vector3::Up(), q * Vector3::Up());
}

const float s30 = 0.5f, c30 = std::sqrt(3.0f) / 2;

INSTANTIATE_TEST_SUITE_P(Headings, EulerConventions,
                         ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}},
                                           // positive heading turns +z toward +x
                                           EulerCase{{0, 90, 0}, {1, 0, 0}, {0, 0, -1}},
                                           EulerCase{{0, 30, 0}, {s30, 0, c30}, {c30, 0, -s30}},
                                           EulerCase{{0, -30, 0}, {-s30, 0, c30}, {c30, 0, s30}},
                                           // positive pitch tips +z down
                                           EulerCase{{90, 0, 0}, {0, -1, 0}, {1, 0, 0}},
                                           // (90, θ, 0) lies flat: its forward points down, its right turns with θ
                                           EulerCase{{90, 30, 0}, {0, -1, 0}, {c30, 0, -s30}},
                                           // roll turns +x toward +y
                                           EulerCase{{0, 0, 90}, {0, 0, 1}, {0, 1, 0}}));

// Euler angles build the same bits as the product of the three axis turns,
// signed zeros included: turns and moves of every object depend on them.
TEST(EulerBits, EqualTheProductOfTheAxisTurns) {
    const float tiny = std::numeric_limits<float>::denorm_min();
    const float angles[] = {0.0f, -0.0f, tiny, -tiny, 1e-30f, 0.25f, -1.5f, 90, -90, 180, -180, 270, 359.99f, 720.5f};
    for (float x : angles)
        for (float y : angles)
            for (float z : angles) {
                const Quaternion general = Quaternion::AngleAxis(y, Vector3::Up()) *
                                           Quaternion::AngleAxis(x, Vector3::Right()) *
                                           Quaternion::AngleAxis(z, Vector3::Forward());
                const Quaternion made = Quaternion::Euler(x, y, z);
                EXPECT_EQ(0, std::memcmp(&general, &made, sizeof made)) << x << ", " << y << ", " << z;
            }
}

TEST(TransformTest, WorldAndLocalFollowTheParentChain) {
    Engine::Get().Reset();
    auto* parent = SceneObject::Create("P");
    auto* child = SceneObject::Create("C", &parent->transform());
    parent->transform().SetPosition({10, 0, 5});
    parent->transform().SetEulerAngles({0, 90, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    child->transform().SetLocalPosition({0, 0, 1});
    ExpectNear(child->transform().position(), {12, 0, 5});
    ExpectNear(child->transform().forward(), {1, 0, 0});
    child->transform().SetPosition({10, 0, 9});
    ExpectNear(child->transform().localPosition(), {-2, 0, 0});
    ExpectNear(parent->transform().InverseTransformPoint(parent->transform().TransformPoint({1, 2, 3})), {1, 2, 3});
    child->transform().SetParent(nullptr);
    ExpectNear(child->transform().position(), {10, 0, 9});
    ExpectNear(child->transform().lossyScale(), {2, 2, 2});
    Engine::Get().Reset();
}

}  // namespace
