/*
 * Computes pixels per canvas unit from the screen size. The constant scaleFactor is the starting
 * value, replaced only in ScaleWithScreenSize mode when the screen and reference dimensions are
 * positive, which keeps the divisions and logarithms defined. Either value then passes the same
 * final check.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/FieldVisitor.h"

namespace engine {

namespace {
// A scale factor at or below this (or not finite) falls back to 1.
constexpr float kMinScale = 1e-4f;
}  // namespace

float CanvasScaler::ComputeScaleFactor(float w, float h) const {
    float scale = scaleFactor;
    if (uiScaleMode == ScaleMode::ScaleWithScreenSize && referenceResolution.x > 0 && referenceResolution.y > 0 &&
        w > 0 && h > 0) {
        float rx = w / referenceResolution.x, ry = h / referenceResolution.y;
        switch (screenMatchMode) {
            case ScreenMatchMode::MatchWidthOrHeight: {
                float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
                // Blending logarithms gives rx^(1-m) * ry^m, so opposite ratios cancel: 2 and 0.5
                // at m = 0.5 give 1, where a plain average would give 1.25.
                scale = std::pow(2.0f, std::log2(rx) * (1 - m) + std::log2(ry) * m);
                break;
            }
            case ScreenMatchMode::Expand: scale = std::min(rx, ry); break;
            case ScreenMatchMode::Shrink: scale = std::max(rx, ry); break;
        }
    }
    return (std::isfinite(scale) && scale > kMinScale) ? scale : 1.0f;
}

void CanvasScaler::VisitFields(FieldVisitor& v) {
    v.Field("uiScaleMode", uiScaleMode);
    v.Field("scaleFactor", scaleFactor);
    v.Field("referenceResolution", referenceResolution);
    v.Field("screenMatchMode", screenMatchMode);
    v.Field("matchWidthOrHeight", matchWidthOrHeight);
}

}  // namespace engine
