/*
 * Sets the object's uniform scale from a sine of the game clock on each update, so clearing
 * blinkEnabled leaves the scale where it last stood.
 */
#include "run/GlowBlinker.h"

#include <cmath>

#include "platform/SceneObject.h"
#include "platform/Time.h"

void GlowBlinker::VisitFields(engine::FieldVisitor& v) {
    v.Field("glowMaxScale", glowMaxScale);
    v.Field("glowSpeed", glowSpeed);
    v.Field("blinkEnabled", blinkEnabled);
}

void GlowBlinker::OnUpdate() {
    if (!blinkEnabled) return;
    // Half the swing: a maximum of 8 gives 3.5, and 4.5 plus or minus 3.5 runs from 1 to 8.
    const float k = (glowMaxScale - 1) / 2;
    const float s = 1 + k + k * std::sin(static_cast<float>(engine::Time::GameTime()) * glowSpeed);
    transform().SetLocalScale(engine::Vector3::One() * s);
}
