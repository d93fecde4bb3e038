/*
 * Derives the camera group's pose from the player position, easing the sideways position and yaw
 * over time but following height and depth directly.
 */
#include "run/CameraController.h"

#include "platform/Mathf.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "run/GameplayManager.h"

using engine::Mathf::Lerp;

namespace {
engine::Vector3 PlayerPosition() {
    return GameplayManager::instance ? GameplayManager::instance->GetPlayerPosition() : engine::Vector3::Zero();
}
}  // namespace

void CameraController::OnStart() {
    cameraX = 0;
    // This first pass works out wantedRotY; yaw and x are then set to their targets so that the
    // second pass starts without a visible swing.
    SetCamera();
    cameraX = PlayerPosition().x * lerpXFactor;
    currentRotY = wantedRotY;
    SetCamera();
}

void CameraController::SetCamera() {
    const float dt = engine::Time::DeltaTime();
    const engine::Vector3 p = PlayerPosition();
    // Player x 6 gives 0.75, hence an offset of -0.25 and a yaw target of -8.25.
    lerpValue = engine::Mathf::InverseLerp(-12, 12, p.x);
    offsetX = Lerp(0.5f, -0.5f, lerpValue);
    wantedRotY = Lerp(12, -15, lerpValue);
    currentRotY = Lerp(currentRotY, wantedRotY, dt * 1.5f);
    cameraX = Lerp(cameraX, p.x * lerpXFactor, dt * cameraStrafeLerpSpeed);
    const float x = engine::Mathf::Clamp(cameraX + offsetX, -12.5f, 12.5f);
    transform().SetLocalPosition({x, p.y * 0.5f + offsetFromPlayer.y, p.z + offsetFromPlayer.z});
    transform().SetLocalEulerAngles({rotationX, currentRotY, 0});
}
