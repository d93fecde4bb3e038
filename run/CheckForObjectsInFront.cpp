/*
 * Routes trigger contacts to Vehicle::ObjectInFront; carType decides whether the parent or the
 * other vehicle receives the call.
 */
#include "run/CheckForObjectsInFront.h"

#include "platform/SceneObject.h"
#include "platform/physics/Collider.h"
#include "run/RunLayers.h"
#include "run/Vehicle.h"

void CheckForObjectsInFront::Handle(engine::Collider& other, bool entering) {
    engine::Transform* parent = transform().parent();
    if (!parent) return;
    const int layer = other.sceneObject().layer();
    if (carType == 1) {
        if (layer != RunLayers::Traffic && layer != RunLayers::Obstacles) return;
        if (Vehicle* own = parent->sceneObject().GetComponent<Vehicle>()) own->ObjectInFront(&other.transform(), false);
    } else if (carType == 2) {
        // OnTriggerStay passes false, so a vehicle that lingers in the trigger is not pushed again
        // on each step.
        if (!entering || layer != RunLayers::Traffic) return;
        if (Vehicle* pushed = other.sceneObject().GetComponent<Vehicle>()) pushed->ObjectInFront(parent, true);
    }
}
