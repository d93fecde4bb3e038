/*
 * Creates effect copies for road objects; an empty template gives null, so callers must check
 * before using the result.
 */
#include "run/RoadEffects.h"

#include "platform/SceneObject.h"
#include "platform/scene/Instantiate.h"

engine::SceneObject* RoadEffects::SpawnParticles(const engine::TemplateRef& effect, const engine::Vector3& position) {
    if (effect.empty()) return nullptr;
    // Looked up on each call, so no pointer outlives its scene.
    engine::SceneObject* group = engine::SceneObject::Find("ParticlesGroup");
    return engine::Instantiate(effect, position, engine::Quaternion::Identity(), group ? &group->transform() : nullptr);
}
