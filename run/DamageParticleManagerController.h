#pragma once
// The smoke and fire of a damaged vehicle: on the damage-effect template,
// whose children "SmokeDark" and "Fire Ball PS" carry the particle systems.
// The vehicle hands it its health fraction every frame.
#include "platform/Component.h"

namespace engine {
class ParticleSystem;
struct EmissionModule;
}  // namespace engine

class DamageParticleManagerController : public engine::Component {
public:
    engine::ParticleSystem* smokeParticles = nullptr;
    engine::ParticleSystem* fireParticles = nullptr;
    engine::EmissionModule* emissionModuleSmoke = nullptr;
    engine::EmissionModule* emissionModuleFire = nullptr;

    void HandleHealthChanged(float healthNormalized);
    static float SmokeRate(float healthNormalized);
    static float FireRate(float healthNormalized);

protected:
    void OnCreate() override;
};
