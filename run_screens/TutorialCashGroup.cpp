/*
 * Stores the end marker's world z once, or the group's own without a marker.
 */
#include "run_screens/TutorialCashGroup.h"

#include "platform/SceneObject.h"

void TutorialCashGroup::OnCreate() {
    const engine::Transform* marker = finalCashTransform.Get();
    finalCashPosition = (marker ? *marker : transform()).position().z;
}
