/*
 * Exposes the motion-blur settings as named fields, flattening the nested struct so its members
 * sit directly under the component.
 */
#include "platform/render/PostProcessProfile.h"

#include "platform/FieldVisitor.h"

namespace engine {

void PostProcessProfile::VisitFields(FieldVisitor& v) {
    v.Field("motionBlurEnabled", motionBlur.enabled);
    v.Field("shutterAngle", motionBlur.shutterAngle);
    v.Field("sampleCount", motionBlur.sampleCount);
    v.Field("frameBlending", motionBlur.frameBlending);
}

}  // namespace engine
