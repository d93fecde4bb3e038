#pragma once
// A perspective camera looking along its object's forward (+z) axis.
// Plain data for the front-end, which draws every live camera in `depth`
// order; the projections below are what game code calls.
//
// Viewport points run from (0, 0) at the bottom left to (1, 1) at the top
// right; their z is the distance in front of the camera along its forward
// axis. Screen points are pixels with the origin at the top-left corner of
// the window and y growing downward, as the pointer and the canvas use them.
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Vector3.h"
#include "platform/render/Matrix4x4.h"

namespace engine {

enum class CameraClearFlags { SolidColor = 0, DepthOnly = 1 };

class Camera : public Component {
public:
    // Configured values.
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    float depth = 0;  // lower draws first

    void VisitFields(FieldVisitor& v) override;

    // Width over height of the screen the camera draws to.
    float aspect() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;

    // For drawing: world to eye space (eye looks along -z, right-handed) and
    // eye to clip space.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;
};

}  // namespace engine
