/*
 * Checks the camera's projection between world, viewport and screen space, and that its matrices
 * give the same result. The fixture builds one camera on a portrait screen of 540 by 960; each
 * test places it with Place and then compares projected points with values worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Engine.h"
#include "platform/Screen.h"
#include "platform/render/Camera.h"

using namespace engine;

namespace {

class RenderCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine is a single shared instance, so what an earlier test left must go before the
        // camera is made.
        Engine::Get().Reset();
        Screen::width = 540;
        Screen::height = 960;
        camera = SceneObject::Create("Main Camera")->AddComponent<Camera>();
    }
    void TearDown() override { Engine::Get().Reset(); }
    void Place(const Vector3& position, const Vector3& euler, float fov) {
        camera->transform().SetPosition(position);
        camera->transform().SetEulerAngles(euler);
        camera->fieldOfView = fov;
    }
    Camera* camera = nullptr;
};

void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// Viewport x and y run from 0 to 1 starting at the bottom left, and z is the depth in front of the
// camera. In the pitched row the camera sits 10 up and 10 back and looks down at 45 degrees, so
// the origin is centred at depth sqrt(200) = 14.1421. In the last row tan 30 = 0.57735 puts the
// top edge at depth 4 about 2.31 above the camera.
struct ViewportCase {
    const char* name;
    Vector3 cameraPosition, cameraEuler;
    float fov;
    Vector3 world, viewport;
};

// With fov 90 the half height at distance d is d; the half width is d * 540 / 960.
const ViewportCase kViewportCases[] = {
    {"centre", {0, 0, 0}, {0, 0, 0}, 90, {0, 0, 10}, {0.5f, 0.5f, 10}},
    {"top edge", {0, 0, 0}, {0, 0, 0}, 90, {0, 10, 10}, {0.5f, 1, 10}},
    {"right edge", {0, 0, 0}, {0, 0, 0}, 90, {5.625f, 0, 10}, {1, 0.5f, 10}},
    {"bottom left quarter", {0, 0, 0}, {0, 0, 0}, 90, {-2.8125f, -5, 10}, {0.25f, 0.25f, 10}},
    {"yawed toward +x", {0, 0, 0}, {0, 90, 0}, 90, {10, 0, 0}, {0.5f, 0.5f, 10}},
    {"yawed: +z falls on the left", {0, 0, 0}, {0, 90, 0}, 90, {10, 0, 5.625f}, {0, 0.5f, 10}},
    {"pitched down at the road", {0, 10, -10}, {45, 0, 0}, 60, {0, 0, 0}, {0.5f, 0.5f, 14.1421f}},
    {"offset camera, fov 60", {3, 2, 1}, {0, 0, 0}, 60, {3, 2 + 0.57735f * 4, 5}, {0.5f, 1, 4}},
};

class CameraViewportCases : public RenderCameraTest, public ::testing::WithParamInterface<ViewportCase> {};

TEST_P(CameraViewportCases, ProjectsAndUnprojects) {
    const ViewportCase& c = GetParam();
    Place(c.cameraPosition, c.cameraEuler, c.fov);
    ExpectNear(camera->WorldToViewportPoint(c.world), c.viewport);
    ExpectNear(camera->ViewportToWorldPoint(c.viewport), c.world);
    Vector3 screen = camera->WorldToScreenPoint(c.world);
    // Viewport (0.25, 0.25) becomes pixel (135, 720). The tolerance is wider because pixel values
    // are hundreds of times larger.
    ExpectNear(screen, {c.viewport.x * 540, (1 - c.viewport.y) * 960, c.viewport.z}, 0.05f);  // y down
    ExpectNear(camera->ScreenToWorldPoint(screen), c.world);
}

INSTANTIATE_TEST_SUITE_P(Cases, CameraViewportCases, ::testing::ValuesIn(kViewportCases), [](const auto& info) {
    // GoogleTest accepts only letters, digits and underscores in these names, so the rest is
    // replaced; the row names must stay distinct afterwards.
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

// The matrices the front-end draws with agree with the projection game code reads.
TEST_F(RenderCameraTest, DrawingMatricesAgreeWithViewportProjection) {
    Place({2, 8, -12}, {30, -20, 0}, 70);
    camera->nearClipPlane = 0.5f;
    camera->farClipPlane = 500;
    // The view matrix applies first, then the projection. The result spans -1 to 1 where the
    // viewport spans 0 to 1, hence (ndc + 1) / 2 below.
    Matrix4x4 clip = camera->projectionMatrix() * camera->worldToCameraMatrix();
    for (Vector3 p : {Vector3(0, 0, 0), Vector3(-4, 1, 6), Vector3(3, -2, 20), Vector3(10, 5, 40)}) {
        Vector3 ndc = clip.MultiplyPoint(p);
        Vector3 vp = camera->WorldToViewportPoint(p);
        EXPECT_NEAR((ndc.x + 1) / 2, vp.x, 1e-3f);
        EXPECT_NEAR((ndc.y + 1) / 2, vp.y, 1e-3f);
        EXPECT_GT(ndc.z, -1);
        EXPECT_LT(ndc.z, 1);
    }
}

TEST_F(RenderCameraTest, AspectFollowsTheScreen) {
    Place({0, 0, 0}, {0, 0, 0}, 90);
    Screen::width = 960;
    Screen::height = 540;
    // The camera was created on the portrait screen, so the aspect must be read at the time of the
    // call. At depth 10 the half width is now 10 * 960 / 540 = 17.78.
    ExpectNear(camera->WorldToViewportPoint({10 * 960.0f / 540.0f, 0, 10}), {1, 0.5f, 10});
    Screen::width = 540;
    Screen::height = 960;
}

TEST_F(RenderCameraTest, PointsBehindTheCameraHaveNegativeDepth) {
    Place({0, 0, 0}, {0, 0, 0}, 60);
    EXPECT_LT(camera->WorldToViewportPoint({0, 0, -5}).z, 0);
    // At the camera's own position the depth is 0, and a plain perspective divide would give
    // infinity or NaN.
    EXPECT_TRUE(std::isfinite(camera->WorldToViewportPoint({0, 0, 0}).x));
}

}  // namespace
