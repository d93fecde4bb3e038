/*
 * Stateless float helpers in which the clamped interpolations share Clamp01 and angles interpolate
 * along the shorter turn.
 */
#pragma once
#include <algorithm>
#include <cmath>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;

constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
// Linear interpolation with the fraction clamped to [0, 1].
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Equal ends return 0 instead of dividing by zero. Descending ends work too: from 20 to 10, the
// value 15 gives 0.5.
constexpr float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
// Wraps an angle in degrees to (-180, 180].
inline float DeltaAngle(float from, float to) {
    // fmod keeps the sign of its dividend, so d lies within (-360, 360) and one correction is
    // enough: from 350 to 10, -340 becomes 20.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
inline float PingPong(float t, float length) {
    // One period is twice the length: with length 3, t = 4 gives m = 4 and the result 3 - 1 = 2.
    // The length must not be 0, for which fmod yields NaN.
    float m = std::fmod(std::fabs(t), length * 2);
    return length - std::fabs(m - length);
}
// lround takes halves away from zero: 2.5 gives 3 and -2.5 gives -3.
inline int RoundToInt(float v) { return static_cast<int>(std::lround(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
// Relative tolerance of Approximately (absolute below magnitude 1).
inline constexpr float kApproximateTolerance = 1e-6f;
inline bool Approximately(float a, float b) {
    return std::fabs(a - b) < kApproximateTolerance * std::max({1.0f, std::fabs(a), std::fabs(b)});
}

}  // namespace engine::Mathf
