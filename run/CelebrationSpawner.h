#pragma once
// Roadside celebration effects where scene data places the spawner: pairs of
// effects 5 m either side of the road every 10 m up to `visualEnd` ahead of
// the player, their shared material fading in over about 10 s of real time;
// StopSpawningParticles stops the pairs, fades out and removes the spawner
// and its group 20 s later.
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/FieldVisitor.h"
#include "platform/Ref.h"

namespace engine {
class Material;
}

class CelebrationSpawner : public engine::Component {
public:
    engine::TemplateRef particles;
    float visualEnd = 100;
    float currentEndDistance = 0;
    engine::Ref<engine::SceneObject> parent;
    bool shouldSpawnParticles = true;
    float waitTimeBeforeDestroying = 100000;
    std::string myMaterial;

    void VisitFields(engine::FieldVisitor& v) override;
    void StopSpawningParticles();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    engine::Sequence AlphaLerp(float finalAlpha);
    void WriteAlpha(float alpha);
    std::shared_ptr<engine::Material> material;
};
