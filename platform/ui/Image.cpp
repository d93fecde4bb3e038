/*
 * Keeps the fill amount within 0 to 1 and cuts a rectangle down to the part a horizontal or
 * vertical fill shows.
 */
#include "platform/ui/Image.h"

#include <cmath>

#include "platform/FieldVisitor.h"
#include "platform/Mathf.h"

namespace engine {

// NaN is caught first because comparisons with it are false, so clamping alone might let it
// through.
void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount); }

Rect Image::FilledPart(const Rect& full) const {
    if (type != Type::Filled) return full;
    const float f = fillAmount_;
    switch (fillMethod) {
        case FillMethod::Horizontal: {
            float w = full.width * f;
            // Origin 1 holds the right edge still: x 0, width 200 and amount 0.25 give x 150,
            // width 50.
            return fillOrigin == 1 ? Rect{full.xMax() - w, full.y, w, full.height}
                                   : Rect{full.x, full.y, w, full.height};
        }
        case FillMethod::Vertical: {
            float h = full.height * f;  // origin 0 is the bottom, the larger screen y
            return fillOrigin == 1 ? Rect{full.x, full.y, full.width, h} : Rect{full.x, full.yMax() - h, full.width, h};
        }
        default: return full;
    }
}

void Image::VisitFields(FieldVisitor& v) {
    Graphic::VisitFields(v);
    // The visitor gets a copy, so a value it writes reaches fillAmount_ only through the clamp in
    // SetFillAmount.
    float fill = fillAmount_;
    v.Field("sprite", sprite);
    v.Field("type", type);
    v.Field("fillMethod", fillMethod);
    v.Field("fillOrigin", fillOrigin);
    v.Field("fillClockwise", fillClockwise);
    v.Field("fillAmount", fill);
    SetFillAmount(fill);
}

}  // namespace engine
