/*
 * Waits for the player to come near, then closes part of the scale's gap to one each frame and
 * switches the warning off past the threshold.
 */
#include "run/SpikesAnimation.h"

#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "run/GameplayManager.h"

void SpikesAnimation::OnUpdate() {
    if (!animationStarted) {
        GameplayManager* run = GameplayManager::instance.Get();
        if (!run || transform().position().z >= run->GetPlayerPositionZ() + kUnfoldAhead) return;
        animationStarted = true;
    }
    engine::Transform& t = transform();
    // At 0.02 s a frame closes 14% of what is left, so the scale nears one gradually; hence the
    // 0.99 test below.
    t.SetLocalScale(
        engine::Vector3::Lerp(t.localScale(), engine::Vector3::One(), kUnfoldRate * engine::Time::DeltaTime()));
    if (t.localScale().x <= kUnfoldedScale) return;
    if (engine::Transform* parent = t.parent())
        if (engine::Transform* alert = parent->Find("Alert")) alert->sceneObject().SetActive(false);
}
