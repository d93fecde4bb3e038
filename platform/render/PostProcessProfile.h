#pragma once
// Post-processing values of a camera: the motion-blur model. Plain values
// that game code sets; the front-end reads them.
#include "platform/Component.h"

namespace engine {

struct MotionBlurSettings {
    bool enabled = false;
    float shutterAngle = 270.0f;  // degrees
    int sampleCount = 10;
    float frameBlending = 0.0f;  // 0..1
};

class PostProcessProfile : public Component {
public:
    MotionBlurSettings motionBlur;

    void VisitFields(FieldVisitor& v) override;
};

}  // namespace engine
