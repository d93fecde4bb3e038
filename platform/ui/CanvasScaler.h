#pragma once
// Sets how many screen pixels one canvas unit covers. With ScaleWithScreenSize
// the canvas keeps about referenceResolution units across the screen: the
// scale blends the width and height ratios (MatchWidthOrHeight, 0 = width,
// 1 = height, geometric blend), or takes the smaller (Expand) or the larger
// (Shrink). The default reference of 270 x 480 units makes one unit 4 pixels
// on a 1080 x 1920 screen and 2 pixels in the 540 x 960 window.
#include "platform/Component.h"
#include "platform/Vector2.h"

namespace engine {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1;  // ConstantPixelSize
    Vector2 referenceResolution{270, 480};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.5f;

    // Pixels per canvas unit on a screen of that size; never 0 or negative.
    float ComputeScaleFactor(float screenWidth, float screenHeight) const;

    void VisitFields(FieldVisitor& v) override;
};

}  // namespace engine
