/*
 * Judges arrival by how far the last step moved the icon: MoveTowards does not overshoot, so a
 * step taken at the target covers no distance.
 */
#include "run_screens/HUDcurrencyIcon.h"

#include "platform/SceneObject.h"
#include "platform/Time.h"

void HUDcurrencyIcon::OnUpdate() {
    currentpos = transform().position();
    transform().SetPosition(engine::Vector3::MoveTowards(currentpos, target, kSpeed * engine::Time::DeltaTime()));
    if (engine::Vector3::Distance(transform().position(), currentpos) < 0.00001f)
        engine::SceneObject::Destroy(&sceneObject());
}
