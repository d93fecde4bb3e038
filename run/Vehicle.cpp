/*
 * Sets a vehicle up and moves it once per unpaused frame. DriveFrame eases currentSpeed toward
 * wantedSpeed and moves along the heading; a lane switch, the straightening or the ridden step
 * then settles x, and the position is written with y at 0. The capturable and tutorial steps act
 * by writing wantedSpeed late in a frame, so the next frame's easing picks it up. A crash replaces
 * the driving with CrashMotionStep, and a throw-off suspends it.
 */
#include "run/Vehicle.h"

#include <cmath>

#include "platform/Mathf.h"
#include "platform/SceneObject.h"
#include "platform/Sequence.h"
#include "platform/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "run/GameplayManager.h"
#include "run/VehicleManager.h"
#include "run_screens/IngameMenuController.h"

using engine::Mathf::Clamp;
using engine::Mathf::Lerp;

void Vehicle::VisitFields(engine::FieldVisitor& v) {
    v.Field("vehicleType", vehicleType);
    v.Field("vehicleID", vehicleID);
    v.Field("acceleration", acceleration);
    v.Field("normalSpeed", normalSpeed);
    v.Field("mountedSpeed", mountedSpeed);
    v.Field("handling", handling);
    v.Field("angryLimit", angryLimit);
    v.Field("angryLimitCrossLimit", angryLimitCrossLimit);
    v.Field("bullRotationStartValue", bullRotationStartValue);
    v.Field("bullRotationIncrement", bullRotationIncrement);
    v.Field("bullRotationMaxValue", bullRotationMaxValue);
    v.Field("myAngry", myAngry);
    v.Field("iconWarningFirst", iconWarningFirst);
    v.Field("iconWarningTwo", iconWarningTwo);
    v.Field("iconWarningThird", iconWarningThird);
    v.Field("totalHealth", totalHealth);
    v.Field("mountable", mountable);
    v.Field("objectToTint", objectToTint);
    v.Field("glowTemplate", glowTemplate);
    v.Field("speedometer", speedometer);
}

void Vehicle::OnCreate() {
    bullRotationCurrentValueToSetTo = bullRotationStartValue;
    isDramaticDeathSequence = false;
    currentHealth = totalHealth;
    myRigidbody = GetComponent<engine::Rigidbody>();
    myAngry = iconWarningFirst;
}

// Runs before the vehicle's first frame, so after the traffic manager has
// placed it, made it capturable or mounted the player on it: the patience
// reward adds to modifiers set by then, only a Free vehicle takes its cruising
// speed, and a car made capturable at placement watches its distance.
void Vehicle::OnStart() {
    angryLimit = GetAngryLimit();
    if (vehicleType == VehicleType::SportsCarAI) {
        currentSpeed = wantedSpeed = 0;
    } else if (mountedState == MountedState::Free) {
        currentSpeed = wantedSpeed = normalSpeed;
    }
    if (vehicleType == VehicleType::SportsCar) {
        StartSequence(DistanceChecker(), "DistanceChecker");
        if (speedometer) speedometer->SetActive(false);
    }
    lastPosition = transform().position();
    // 100000 seconds is over 27 hours, so the countdown in CapturableCarStep does not run out in
    // practice.
    if (GameplayManager::instance && GameplayManager::instance->GetSportsCarCaptureIndex() == 0)
        sportsCarWaitTime = 100000;
}

void Vehicle::OnUpdate() {
    GameplayManager* run = GameplayManager::instance.Get();
    if (run && run->gamePaused) return;
    DriveFrame(engine::Time::DeltaTime());
}

void Vehicle::DriveFrame(float dt) {
    GameplayManager* run = GameplayManager::instance.Get();
    const bool dead = run && run->dead;
    const bool almostDead = run && run->almostDead;
    const bool ridden = IsMounted();
    if (ridden && dead) wantedSpeed = 0;
    // Set before the easing below, since CapturableCarStep puts an unridden sports car's
    // wantedSpeed back to normalSpeed late in each driven frame.
    if (vehicleType == VehicleType::SportsCar && (dead || almostDead)) wantedSpeed = 0;
    // Returning here also skips the final position write, which would pin the flung body's y to 0.
    if (isDramaticDeathSequence) {
        CrashMotionStep(dt);
        return;
    }
    if (forceJumped) return;  // the throw-off pivot moves the vehicle

    DamageSmokeStep();
    TimedSpeedChange(dt);
    // Closes a share of the gap: with acceleration 15 and dt 0.02 the share is 0.3, so a car at 10
    // that wants 20 goes to 13.
    currentSpeed = Lerp(currentSpeed, wantedSpeed, dt * acceleration);

    const float g = (ridden && run) ? run->GetGameSpeed() : 1.0f;
    engine::Transform& t = transform();
    t.SetPosition(t.position() + t.forward() * (currentSpeed * dt * g));
    float x = t.position().x;

    VehicleManager* traffic = GameplayManager::vehicleManager.Get();
    // An unridden vehicle straightens unless it is switching lanes or was hit about half a second
    // ago or less; gettingHitWait starts at -1, so an unhit one straightens from the start. A
    // ridden one is left to RiddenStep.
    if (switchingLanes) {
        x = SwitchStep(dt, x);
    } else if (!ridden && gettingHitWait < 0) {
        wantedRotationValue = 0;
        rotationYToSet = Clamp(Lerp(rotationYToSet, 0.0f, dt * handling), -40.0f, 40.0f);
        t.SetRotation(engine::Quaternion::Euler(0, rotationYToSet, 0));
        if (traffic) {
            const engine::Vector2 road = traffic->GetRoadMinMax();
            x = Clamp(x, road.x, road.y);
        }
    }
    gettingHitWait -= dt;

    if (ridden) {
        x = RiddenStep(dt, x, g);
    } else {
        CapturableCarStep(dt);
        TutorialCarStep();
    }

    const engine::Vector3 p = t.position();
    t.SetPosition({x, 0, p.z});
    const engine::Vector3 now = t.position();
    // Movement per frame, not divided by dt; CrashMotionStep uses just the sign of its x.
    manualVelocity = now - lastPosition;
    lastPosition = now;
}

// When the time runs out a ridden vehicle goes back to mountedSpeed, while an unridden one settles
// at the speed it has reached.
void Vehicle::TimedSpeedChange(float dt) {
    if (!speedChanged) return;
    increasedSpeedTime -= dt;
    if (increasedSpeedTime >= 0) return;
    speedChanged = false;
    wantedSpeed = IsMounted() ? mountedSpeed : currentSpeed;
    if (vehicleType == VehicleType::SportsCar) {
        for (const char* name : {"NitroR", "NitroL"})
            if (engine::Transform* nitro = transform().Find(name)) nitro->sceneObject().SetActive(false);
    }
}

// The order of the tests matters: the wait counts down here while some vehicle is ridden, this car
// was never mounted and the player is within 20 units ahead or behind. The default of 10 thus
// means ten seconds spent near, not necessarily in a row. Once it is below 0 the second branch
// takes over.
void Vehicle::CapturableCarStep(float dt) {
    if (vehicleType != VehicleType::SportsCar) return;
    GameplayManager* run = GameplayManager::instance.Get();
    IngameMenuController* screens = GameplayManager::ingameMenuController.Get();
    VehicleManager* traffic = GameplayManager::vehicleManager.Get();
    const bool someoneRidden = traffic && traffic->GetMountedVehicle();
    if (!someoneRidden) {
        if (screens) screens->SetJumpOnSportsCar(false);
    } else if (sportsCarWaitTime < 0) {
        if (screens) screens->SetHoldOnMessageText("");
    } else if (onceMounted) {
        if (screens) screens->SetJumpOnSportsCar(false);
    } else if (run && std::fabs(transform().position().z - run->GetPlayerPositionZ()) <= 20) {
        sportsCarWaitTime -= dt;
    }
    wantedSpeed = normalSpeed;
}

// Runs after CapturableCarStep, so its wantedSpeed wins. It aims for a gap of 18 to 23 units: with
// the ridden vehicle at 30 and normalSpeed 25, the car wants 35 at 15 units, 30 at 20 and 25 at
// 30. With nobody riding it wants 15.
void Vehicle::TutorialCarStep() {
    if (!tutorialFrontCar) return;
    VehicleManager* traffic = GameplayManager::vehicleManager.Get();
    GameplayManager* run = GameplayManager::instance.Get();
    engine::Transform* ridden = traffic ? traffic->GetMountedVehicle() : nullptr;
    Vehicle* riddenVehicle = Vehicle::Of(ridden);
    if (!riddenVehicle || !run) {
        wantedSpeed = normalSpeed - 10;
        return;
    }
    const float d = std::fabs(transform().position().z - run->GetPlayerPositionZ());
    if (d < 18) wantedSpeed = riddenVehicle->GetCurrentSpeed() + 5;
    else if (d <= 23) wantedSpeed = riddenVehicle->GetCurrentSpeed();
    else wantedSpeed = normalSpeed;
}

// The heading on the road plane, with world z returned as y. The length test avoids dividing by
// zero.
engine::Vector2 Vehicle::GetForwardVector() const {
    const engine::Vector3 f = transform().forward();
    engine::Vector2 flat{f.x, f.z};
    const float m = flat.Magnitude();
    if (m > 1e-6f) flat = flat / m;
    GameplayManager* run = GameplayManager::instance.Get();
    const float scale = (run && run->GetTutorialMode()) ? normalSpeed * 0.5f : currentSpeed;
    return flat * scale;
}

void Vehicle::SetX() {
    engine::Transform& t = transform();
    const engine::Vector3 p = t.position();
    t.SetPosition({currentLaneCenter, 0, p.z});
    // Without this the jump to the lane centre would count as movement in the next manualVelocity.
    lastPosition = t.position();
}

void Vehicle::SetTutorialFrontCar() {
    tutorialFrontCar = true;
    normalSpeed = 25;
    mountedSpeed = 45;
}

void Vehicle::EnableTint() { SetEmission(true); }
void Vehicle::DisableTint() { SetEmission(false); }

void Vehicle::SetEmission(bool lit) {
    engine::SceneObject* body = objectToTint.Get();
    if (!body) return;
    if (auto* renderer = body->GetComponent<engine::Renderer>())
        renderer->material().SetColor(engine::Material::kEmissionColor,
                                      lit ? engine::Color{1, 0.92f, 0.016f, 1} : engine::Color::Black());
}

void Vehicle::DestroyChild(const char* name) {
    if (!name) return;
    if (engine::Transform* child = transform().Find(name)) engine::SceneObject::Destroy(&child->sceneObject());
}

// Started by OnStart; it keeps polling while no run exists and ends once the body is released to
// physics. The gap is signed, so a car already behind the player passes too.
engine::Sequence Vehicle::DistanceChecker() {
    co_await engine::WaitSeconds{2};
    while (true) {
        GameplayManager* run = GameplayManager::instance.Get();
        if (run && transform().position().z - run->GetPlayerPositionZ() < 200) {
            if (myRigidbody) myRigidbody->isKinematic = false;
            co_return;
        }
        co_await engine::WaitSeconds{1};
    }
}
