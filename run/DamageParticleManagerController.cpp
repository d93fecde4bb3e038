/*
 * Turns a health fraction into particle emission rates. OnCreate finds the two systems and
 * silences them, and HandleHealthChanged then sets both rates; a missing child or system just
 * leaves its effect out.
 */
#include "run/DamageParticleManagerController.h"

#include "platform/Mathf.h"
#include "platform/SceneObject.h"
#include "platform/render/ParticleSystem.h"

namespace {
engine::ParticleSystem* SystemOn(const engine::Transform& t, const char* child) {
    engine::Transform* c = t.Find(child);
    return c ? c->sceneObject().GetComponent<engine::ParticleSystem>() : nullptr;
}
}  // namespace

void DamageParticleManagerController::OnCreate() {
    smokeParticles = SystemOn(transform(), "SmokeDark");
    fireParticles = SystemOn(transform(), "Fire Ball PS");
    // Points into the particle system, so it is valid only as long as that system exists.
    emissionModuleSmoke = smokeParticles ? &smokeParticles->emission : nullptr;
    emissionModuleFire = fireParticles ? &fireParticles->emission : nullptr;
    if (smokeParticles) smokeParticles->Clear();
    if (fireParticles) fireParticles->Clear();
    if (emissionModuleSmoke) emissionModuleSmoke->rateOverTime = 0;
    if (emissionModuleFire) emissionModuleFire->rateOverTime = 0;
}

float DamageParticleManagerController::SmokeRate(float h) {
    if (h > 0.9f) return 0;
    // Smoke thickens as health drops: at 0.9 the rate is 0.1, at 0.5 the factor is 0.8 and the
    // rate 5.62.
    return engine::Mathf::Lerp(0.1f, 7.0f, 2 * (0.9f - h));
}

// Compared as double: the float 0.4f lies slightly above 0.4, so fire starts just below it.
float DamageParticleManagerController::FireRate(float h) { return static_cast<double>(h) <= 0.4 ? 40.0f : 0.0f; }

void DamageParticleManagerController::HandleHealthChanged(float healthNormalized) {
    if (emissionModuleSmoke) emissionModuleSmoke->rateOverTime = SmokeRate(healthNormalized);
    if (emissionModuleFire) emissionModuleFire->rateOverTime = FireRate(healthNormalized);
}
