/*
 * Converts points between world, viewport and screen space and builds the matrices for drawing.
 * Each conversion reads the transform and the screen size it needs at the time of the call, so no
 * cached state can go stale. World and screen points are linked by way of viewport space, and z
 * carries the depth along forward through each stage, which is what lets a screen point be turned
 * back into a world point.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include "platform/FieldVisitor.h"
#include "platform/Mathf.h"
#include "platform/Screen.h"
#include "platform/Transform.h"

namespace engine {
namespace {
// Depths nearer the camera plane than this divide as this (keeping their side).
constexpr float kMinDepth = 1e-6f;
struct Frame {
    Vector3 position, right, up, forward;
};
Frame CameraFrame(const Transform& t) {
    Quaternion q = t.rotation();
    return {t.position(), q * Vector3::Right(), q * Vector3::Up(), q * Vector3::Forward()};
}
}  // namespace

void Camera::VisitFields(FieldVisitor& v) {
    v.Field("fieldOfView", fieldOfView);
    v.Field("nearClipPlane", nearClipPlane);
    v.Field("farClipPlane", farClipPlane);
    v.Field("backgroundColor", backgroundColor);
    v.Field("clearFlags", clearFlags);
    v.Field("depth", depth);
}

float Camera::aspect() const {
    // A screen without height counts as square, which avoids dividing by zero.
    return Screen::height > 0 ? static_cast<float>(Screen::width) / static_cast<float>(Screen::height) : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Frame f = CameraFrame(transform());
    Vector3 d = world - f.position;
    float x = Vector3::Dot(d, f.right), y = Vector3::Dot(d, f.up), z = Vector3::Dot(d, f.forward);
    float tanHalf = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    float depthForDivide = std::fabs(z) < kMinDepth ? (z < 0 ? -kMinDepth : kMinDepth) : z;
    // At depth z the view reaches z * tanHalf above and below its centre. With a 90 degree field
    // of view tanHalf is 1, so y = 5 at depth 10 gives 0.5 + 0.25 = 0.75. The returned z is the
    // real depth, not the adjusted divisor.
    return {0.5f + 0.5f * x / (depthForDivide * tanHalf * aspect()), 0.5f + 0.5f * y / (depthForDivide * tanHalf), z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    Frame f = CameraFrame(transform());
    float tanHalf = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    // At depth 0 this is zero, so any x and y give the camera's own position.
    float halfHeight = tanHalf * viewport.z;
    return f.position + f.forward * viewport.z + f.right * ((viewport.x - 0.5f) * 2 * halfHeight * aspect()) +
           f.up * ((viewport.y - 0.5f) * 2 * halfHeight);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    // The y axis flips here: 0.75 on a screen 600 pixels high becomes 150 from the top.
    return {v.x * static_cast<float>(Screen::width), (1 - v.y) * static_cast<float>(Screen::height), v.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    float w = Screen::width > 0 ? static_cast<float>(Screen::width) : 1.0f;
    float h = Screen::height > 0 ? static_cast<float>(Screen::height) : 1.0f;
    return {s.x / w, 1 - s.y / h, s.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}
Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    Frame f = CameraFrame(transform());
    Matrix4x4 r;
    const Vector3 rows[3] = {f.right, f.up, -f.forward};
    for (int i = 0; i < 3; ++i) {
        r.At(i, 0) = rows[i].x;
        r.At(i, 1) = rows[i].y;
        r.At(i, 2) = rows[i].z;
        // Moves the camera's own position to the origin of eye space.
        r.At(i, 3) = -Vector3::Dot(rows[i], f.position);
    }
    return r;
}

Matrix4x4 Camera::projectionMatrix() const {
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

}  // namespace engine
