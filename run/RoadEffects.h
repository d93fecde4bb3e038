#pragma once
// Effects of road objects: copies of an effect template placed unrotated
// under the scene object "ParticlesGroup" (at the scene root when it is missing).
#include "platform/FieldVisitor.h"
#include "platform/Vector3.h"

namespace engine {
class SceneObject;
}

class RoadEffects {
public:
    static engine::SceneObject* SpawnParticles(const engine::TemplateRef& effect, const engine::Vector3& position);
};
