/*
 * Lays effect pairs along the road as the player advances, with currentEndDistance marking where
 * the next pair goes. The effects hang under a separate group object, and their visibility is
 * driven through one material's alpha by the AlphaLerp sequence. One real-time countdown ends the
 * spawner and its group together.
 */
#include "run/CelebrationSpawner.h"

#include "platform/Mathf.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/scene/Instantiate.h"
#include "run/GameplayManager.h"

void CelebrationSpawner::VisitFields(engine::FieldVisitor& v) {
    v.Field("particles", particles);
    v.Field("visualEnd", visualEnd);
    v.Field("waitTimeBeforeDestroying", waitTimeBeforeDestroying);
    v.Field("myMaterial", myMaterial);
}

void CelebrationSpawner::OnCreate() {
    const float pz = GameplayManager::instance ? GameplayManager::instance->GetPlayerPositionZ() : 0;
    // Starting 20 behind the player covers the road around him: at z 0 with visualEnd 100, the
    // first pairs stand at -20, -10 and so on up to 90.
    currentEndDistance = pz - 20;
    parent = engine::SceneObject::Create("CelebrationParticlesGroup");
    if (!myMaterial.empty()) material = engine::MaterialLibrary::Get(myMaterial);
    WriteAlpha(0);
    StartSequence(AlphaLerp(1), "AlphaLerp");
}

void CelebrationSpawner::WriteAlpha(float alpha) {
    if (material) material->SetColor(engine::Color{1, 1, 1, alpha});
}

void CelebrationSpawner::OnUpdate() {
    // The default of 100000 s is over a day, so in practice the countdown matters once
    // StopSpawningParticles sets it to 20.
    waitTimeBeforeDestroying -= engine::Time::UnscaledDeltaTime();
    if (waitTimeBeforeDestroying < 0) {
        if (engine::SceneObject* group = parent.Get()) engine::SceneObject::Destroy(group);
        engine::SceneObject::Destroy(&sceneObject());
        return;
    }
    const float pz = GameplayManager::instance ? GameplayManager::instance->GetPlayerPositionZ() : 0;
    engine::Transform* group = parent ? &parent->transform() : nullptr;
    if (particles.empty()) return;
    // At most 101 pairs are made per frame; a larger gap is filled over the following frames.
    for (int i = 0; i < 101 && shouldSpawnParticles && currentEndDistance < pz + visualEnd; ++i) {
        for (float x : {-5.0f, 5.0f})
            engine::Instantiate(particles, {x, 0, currentEndDistance}, engine::Quaternion::Identity(), group);
        currentEndDistance += 10;
    }
}

void CelebrationSpawner::StopSpawningParticles() {
    shouldSpawnParticles = false;
    // Twenty seconds leaves room for the fade of about 10 s to finish before the objects go.
    waitTimeBeforeDestroying = 20;
    StartSequence(AlphaLerp(0), "AlphaLerp");
}

engine::Sequence CelebrationSpawner::AlphaLerp(float finalAlpha) {
    // Starts from the material's present alpha, so a fade-out that begins during the fade-in does
    // not jump.
    float a = material ? material->color().a : 0;
    float progress = 0;
    while (progress < 1) {
        WriteAlpha(a);
        // Each step blends from the already changed value, so the alpha nears its target well
        // before progress reaches 1.
        a = engine::Mathf::Lerp(a, finalAlpha, progress);
        progress += engine::Time::UnscaledDeltaTime() * 0.1f;
        co_await engine::EndOfFrame{};
    }
    WriteAlpha(finalAlpha);
}
