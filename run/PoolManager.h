#pragma once
// The wrapper through which the traffic manager creates and destroys vehicles
// and the rear clean-up and the pick-ups destroy their objects. It keeps no
// pool: creating makes a fresh copy of a template, destroying removes the
// scene object at the end of the frame. On the scene object "PoolManager".
#include "platform/Component.h"
#include "platform/FieldVisitor.h"

namespace engine {
class SceneObject;
}

class PoolManager : public engine::Component {
public:
    engine::SceneObject* SpawnVehicle(const engine::TemplateRef& vehicleToSpawn);
    void DestroyVehicle(engine::SceneObject* vehicleToDestroy);
    void DestroyPatch(engine::SceneObject* patchToDestroy);
    void DestroyObject(engine::SceneObject* objectToDestroy);
    void DestroyCollectable(engine::SceneObject* collectableToDestroy);

    // Destroys through the run's pool when there is one, else directly.
    static void Destroy(engine::SceneObject* object);
    static void RemoveCollectable(engine::SceneObject* collectable);
};
