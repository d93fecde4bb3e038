/*
 * Finds the light once on creation and then sets its range from a sine of the game clock; without
 * a light it does nothing.
 */
#include "run/HaloBlinker.h"

#include <cmath>

#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/render/Light.h"

void HaloBlinker::VisitFields(engine::FieldVisitor& v) {
    v.Field("haloMaxScale", haloMaxScale);
    v.Field("blinkSpeed", blinkSpeed);
}

void HaloBlinker::OnCreate() { lightComponent = GetComponent<engine::Light>(); }

void HaloBlinker::OnUpdate() {
    if (!lightComponent) return;
    // A haloMaxScale of 5 gives k 2, so the range swings around 3, from 1 to 5.
    const float k = (haloMaxScale - 1) / 2;
    lightComponent->range = 1 + k + k * std::sin(static_cast<float>(engine::Time::GameTime()) * blinkSpeed);
}
