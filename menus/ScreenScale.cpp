/*
 * Eases a transform's scale towards a target, one frame per call, and reports the arrival.
 */
#include "menus/ScreenScale.h"

#include "platform/Time.h"
#include "platform/Transform.h"

bool ScreenScale::Towards(engine::Transform& transform, const engine::Vector3& target, float rate) {
    transform.SetLocalScale(engine::Vector3::Lerp(transform.localScale(), target, rate * engine::Time::DeltaTime()));
    // Lerp alone only creeps closer, so the small remainder is dropped here.
    if (engine::Vector3::Distance(transform.localScale(), target) >= kSnapDistance) return false;
    transform.SetLocalScale(target);
    return true;
}
