/*
 * A value type of three floats with per-component arithmetic, products, lengths and interpolation.
 * Operations return a new vector, apart from the compound assignments, which change the left side.
 * Whatever needs a square root is an ordinary runtime function, since std::sqrt is not constexpr
 * in C++20.
 */
#pragma once
// Plain 3D vector. The world is y-up with the road along +z; a positive
// heading turns +z toward +x.
#include <cmath>

namespace engine {

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    // Zero is not checked: dividing by it gives infinities or NaN, so Normalized and MoveTowards
    // test the length first.
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(const Vector3& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(const Vector3& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    // Exact comparison: values that differ only by rounding are unequal.
    constexpr bool operator==(const Vector3& o) const { return x == o.x && y == o.y && z == o.z; }

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Avoids the square root; compare it with a squared limit, such as 0.25 for a length of 0.5.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    // Shorter vectors than this normalise to zero.
    static constexpr float kNormalizeEpsilon = 1e-5f;
    Vector3 Normalized() const {
        // (3, 0, 4) has length 5 and gives (0.6, 0, 0.8). A caller that needs a direction must
        // allow for the zero result.
        float m = Magnitude();
        return m > kNormalizeEpsilon ? *this / m : Zero();
    }

    static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters: Right with Up gives Forward, Up with Right gives Back.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Unclamped linear interpolation; callers clamp t where they need to.
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return LerpUnclamped(a, b, t < 0 ? 0 : (t > 1 ? 1 : t));
    }
    // Stops at the target instead of passing it. With maxDelta 3 and a target at x 10, x 0 moves
    // to 3, while x 8 lands on 10 because only 2 remain.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
        Vector3 d = target - current;
        float m = d.Magnitude();
        // The zero test covers a negative maxDelta, where equal points would otherwise reach 0 /
        // 0.
        if (m <= maxDelta || m == 0) return target;
        return current + d / m * maxDelta;
    }
};

constexpr Vector3 operator*(float s, const Vector3& v) { return v * s; }

}  // namespace engine
