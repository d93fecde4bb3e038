#pragma once
// A picture: a sprite (by name; empty draws a plain rectangle in the colour)
// tinted by the colour. A Filled image shows fillAmount (0 to 1) of itself,
// growing from fillOrigin along fillMethod: Horizontal (origin 0 left, 1
// right), Vertical (0 bottom, 1 top), Radial360 (origin 0 bottom, 1 right,
// 2 top, 3 left; clockwise or not).
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/Rect.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    std::string sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to 0..1

    // For Horizontal and Vertical fills: the shown part of `full` (a rectangle
    // with y growing downward, as on the screen); the whole of it otherwise.
    Rect FilledPart(const Rect& full) const;

    void VisitFields(FieldVisitor& v) override;

private:
    float fillAmount_ = 1;
};

}  // namespace engine
