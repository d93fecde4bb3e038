/*
 * Moves one piece through hold, gather and flight, with exactly one of three flags set to mark the
 * stage. `OnCreate` fixes the gather point and finds the icon; `OnUpdate` runs one stage per frame
 * and passes the flag on when it ends. `timePassed` runs through all stages, so it also limits the
 * whole life.
 */
#include "run_screens/CogAnimationController.h"

#include "platform/SceneObject.h"
#include "platform/Time.h"

namespace {
constexpr float kArrived = 0.00001f;
}

const char* CogAnimationController::IconPath(CurrencyAnimationType type) {
    switch (type) {
        case CurrencyAnimationType::gold: return "Canvas/HUDGroup/CoinGroup/CoinButton/CoinImage";
        case CurrencyAnimationType::cash: return "Canvas/HUDGroup/CashGroup/CashButton/CashImage";
        case CurrencyAnimationType::cog: break;
    }
    return "Canvas/HUDGroup/GearGroup/GearButton/GearImage";
}

void CogAnimationController::OnCreate() {
    timePassed = 0;
    canRotate = true;
    canMoveTowardGatherPoint = false;
    canMoveTowardsGear = false;
    // Taken from the position at creation, so the piece must already stand at its starting place
    // by then.
    moveDown = transform().position() - engine::Vector3{0, 0.4f, 0};
    if (!engine::SceneObject::Find("Canvas/HUDGroup")) {
        engine::SceneObject::Destroy(&sceneObject());
        return;
    }
    finalPoint = engine::SceneObject::Find(IconPath(currencyAnimationType));
}

void CogAnimationController::OnUpdate() {
    const float dt = engine::Time::DeltaTime();
    timePassed += dt;
    engine::Transform& t = transform();
    if (canRotate) {
        if (timePassed > kHoldSeconds) {
            canRotate = false;
            canMoveTowardGatherPoint = true;
        }
    } else if (canMoveTowardGatherPoint) {
        t.SetPosition(engine::Vector3::MoveTowards(t.position(), moveDown, kGatherSpeed * dt));
        if (engine::Vector3::Distance(t.position(), moveDown) < kArrived) {
            canMoveTowardGatherPoint = false;
            canMoveTowardsGear = true;
        }
    } else if (canMoveTowardsGear) {
        // The icon's position is read every frame, so a moving icon is still reached. Without an
        // icon the piece targets itself, counts as arrived and is removed.
        const engine::Vector3 target = finalPoint ? finalPoint->transform().position() : t.position();
        t.SetPosition(engine::Vector3::MoveTowards(t.position(), target, kFlySpeed * dt));
        if (engine::Vector3::Distance(t.position(), target) < kArrived) {
            engine::SceneObject::Destroy(&sceneObject());
            // Leaves before the lifetime check, which could otherwise destroy the object a second
            // time.
            return;
        }
    }
    if (timePassed >= kLifetime) engine::SceneObject::Destroy(&sceneObject());
}
