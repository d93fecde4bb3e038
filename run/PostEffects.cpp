/*
 * Writes the blur settings into the assigned profile, or into one on the same object when none is
 * assigned; without either, a request does nothing.
 */
#include "run/PostEffects.h"

#include "platform/render/PostProcessProfile.h"

void PostEffects::SetMotionBlurNow(bool shouldEnable) {
    if (isAndroid) return;
    engine::PostProcessProfile* profile = ppProfile.Get();
    if (!profile) profile = GetComponent<engine::PostProcessProfile>();
    if (!profile) return;
    profile->motionBlur.shutterAngle = shouldEnable ? 270.0f : 0.0f;
    profile->motionBlur.frameBlending = shouldEnable ? 1.0f : 0.0f;
}

void PostEffects::SetMotionBlur(bool) {
    if (isAndroid) return;
    SetMotionBlurNow(false);
}
