/*
 * Drives scale and tint alpha from one sine wave, which repeats every 1.33 seconds of game time.
 * Once the glow is disabled the scale keeps pulsing while the alpha decays.
 */
#include "run/PulsatingAnimation.h"

#include <cmath>

#include "platform/Mathf.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/render/Renderer.h"

void PulsatingAnimation::OnCreate() { initialScale = transform().localScale(); }

void PulsatingAnimation::OnUpdate() {
    const float s = std::sin(static_cast<float>(engine::Time::GameTime()) * 1.5f * engine::Mathf::PI);
    // The sine runs from -1 to 1, so the factor runs from 0.7 to 1 of the initial scale.
    transform().SetLocalScale(initialScale * (minimumScale + (s + 1) * 0.15f));
    engine::Renderer* renderer = GetComponent<engine::Renderer>();
    if (!renderer) return;
    engine::Material& material = renderer->material();
    engine::Color color = material.GetColor(engine::Material::kTintColor);
    if (!disableGlow) {
        color.a = minimumAlpha + (s + 1) * 0.15f;
    } else {
        color.a *= 0.9f;
        // Multiplying by 0.9 never reaches zero, hence the cut-off; from 0.8 it takes 27 frames.
        if (color.a < 0.05f) {
            color.a = 0;
            material.SetColor(engine::Material::kTintColor, color);
            SetEnabled(false);
            sceneObject().SetActive(false);
            return;
        }
    }
    material.SetColor(engine::Material::kTintColor, color);
}
