/*
 * Pulses the marker's colour from the game clock; until Init has found a renderer, each update
 * does nothing.
 */
#include "run/RedLane.h"

#include <cmath>

#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

void RedLane::Init() {
    myRenderer.Reset(GetComponent<engine::Renderer>());
    if (engine::Renderer* renderer = myRenderer.Get()) renderer->material().SetColor(alphaColor);
}

void RedLane::OnUpdate() {
    engine::Renderer* renderer = myRenderer.Get();
    if (!renderer) return;
    const float t = static_cast<float>(engine::Time::GameTime());
    // Maps the sine from -1..1 to 0..1: 0 shows redColor, 0.5 the halfway blend and 1 alphaColor.
    renderer->material().SetColor(engine::Color::Lerp(redColor, alphaColor, (std::sin(kPulseRate * t) + 1) / 2));
}
