// Vehicle: the patience step, the shakes and the throw-off of the rider.
#include "platform/Mathf.h"
#include "platform/SceneObject.h"
#include "platform/scene/Instantiate.h"
#include "run/ForcedJumpRotater.h"
#include "run/GameplayManager.h"
#include "run/InputController.h"
#include "run/Vehicle.h"
#include "run/VehicleManager.h"
#include "run/WTFAngry.h"

namespace {
// Gives null both for an empty reference and for an object without the component, so callers need
// just one check.
WTFAngry* IconOf(const engine::Ref<engine::SceneObject>& icon) {
    engine::SceneObject* object = icon.Get();
    return object ? object->GetComponent<WTFAngry>() : nullptr;
}

void BlinkIcon(const engine::Ref<engine::SceneObject>& icon) {
    if (WTFAngry* w = IconOf(icon); w && !w->IsBlinking()) w->StartBlinking();
}
}  // namespace

// Runs two countdowns: `angryLimit` brings on a shake when patience ends, and
// `bullRotationWaitTime` spaces the shakes that follow and finally throws the rider. Once
// `forceJumped` is set neither moves.
void Vehicle::PatienceStep(float dt) {
    if (forceJumped) return;
    bullRotationWaitTime -= dt;
    // Warns during the last second before the next shake; the wait that ends in the throw gets no
    // blink from here.
    if (IconOf(wtfAngry) && bullRotationWaitTime <= 1 && angryLimitCrossedCount < angryLimitCrossLimit)
        BlinkIcon(wtfAngry);
    // `StartBullShaking` sets waits of 6, 5 and 2 seconds. With a cross limit of 3, the rider is
    // thrown when the third wait runs out.
    if (bullRotationWaitTime < 0) {
        if (angryLimitCrossedCount < angryLimitCrossLimit) {
            StartBullShaking();
        } else {
            ForceJumpStart(true);
            return;
        }
    }
    GameplayManager* run = GameplayManager::instance.Get();
    const bool held = run && (run->GetAfterResumeCountdown() || run->GetHeadStartMode());
    if (!held) angryLimit -= dt;
    if (angryLimit < 0) {
        // The large value keeps patience from running out again soon, leaving the later shakes to
        // the wait time.
        angryLimit = 10000;
        StartBullShaking();
    }
    if (angryLimit < 1) BlinkIcon(wtfAngry);
}

// Each shake is stronger than the last by `bullRotationIncrement` until the maximum is reached.
// The amplitude starts at that full value and `UpdateWobbleTerms` lets it decay.
void Vehicle::StartBullShaking() {
    angryLimitCrossedCount += 1;
    bullRotationCurrentValueToSetTo =
        engine::Mathf::Clamp(bullRotationCurrentValueToSetTo + bullRotationIncrement, 0.0f, bullRotationMaxValue);
    bullRotationSinMultiplier = bullRotationCurrentValueToSetTo;
    switch (angryLimitCrossedCount) {
        case 1:
            bullRotationWaitTime = 6;
            // The template must be swapped before the spawn, which replaces the current icon with
            // a copy of `myAngry`.
            myAngry = iconWarningTwo;
            SpawnWTFAngry();
            break;
        case 2:
            bullRotationWaitTime = 5;
            myAngry = iconWarningThird;
            SpawnWTFAngry();
            break;
        case 3:
            bullRotationWaitTime = 2;
            // The last stage shows no icon, and blink requests do nothing because the reference is
            // now empty.
            DestroyWTF();
            break;
        default: break;
    }
}

// Hands the vehicle to a pivot that carries out the throw, or throws the rider immediately when no
// usable pivot can be made. A repeated call after the rider has left only resets the shake count.
void Vehicle::ForceJumpStart(bool shouldWaitForRotater) {
    angryLimitCrossedCount = 0;
    if (forceJumped && !IsMounted()) return;
    forceJumped = true;
    // Saved before the vehicle is attached to the pivot, so `ForceJump` can later throw along the
    // heading held at this moment.
    savedSwipeVectorBeforeRotater = GetForwardVector();
    VehicleManager* traffic = GameplayManager::vehicleManager.Get();
    if (shouldWaitForRotater && traffic && !traffic->GetForcedJumpRotater().empty()) {
        engine::Transform* front = transform().Find("EndPoint");
        engine::Transform& anchor = front ? *front : transform();
        engine::SceneObject* pivot =
            engine::Instantiate(traffic->GetForcedJumpRotater(), anchor.position(), anchor.rotation());
        // The vehicle is attached only once the component is known to exist; otherwise the useless
        // pivot is destroyed and the direct throw below takes over.
        if (ForcedJumpRotater* rotater = pivot ? pivot->GetComponent<ForcedJumpRotater>() : nullptr) {
            transform().SetParent(&pivot->transform());
            rotater->SetVehicleAttributes(currentSpeed, myRigidbody);
            return;
        }
        if (pivot) engine::SceneObject::Destroy(pivot);
    }
    // Without a pivot the rider is thrown at once along the heading.
    if (!IsMounted()) return;
    engine::Vector2 unit = savedSwipeVectorBeforeRotater;
    const float length = unit.Magnitude();
    // Avoids dividing by zero for a vehicle without a heading; a heading of (3, 4) becomes (0.6,
    // 0.8).
    if (length > 1e-6f) unit = unit / length;
    const float multiplier = GetJumpUpgradeMultiplier();
    if (InputController* input = GameplayManager::inputController.Get()) input->ForceJumped(unit, multiplier);
    mountedState = MountedState::Justleft;
}

// Relies on the heading stored by `ForceJumpStart`, which must have run first. It does nothing
// when the rider is no longer mounted.
void Vehicle::ForceJump() {
    if (!IsMounted()) return;
    if (InputController* input = GameplayManager::inputController.Get())
        input->ForceJumped(savedSwipeVectorBeforeRotater, GetJumpUpgradeMultiplier());
}
