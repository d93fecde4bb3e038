// Vehicle: steering of the ridden vehicle, following slower traffic and the
// forced lane switch.
#include <cmath>

#include "platform/Mathf.h"
#include "platform/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "run/GameplayManager.h"
#include "run/Obstacle.h"
#include "run/Vehicle.h"
#include "run/VehicleManager.h"

using engine::Mathf::Clamp;
using engine::Mathf::Lerp;

// Maps strafe input from -1..1 onto a heading of -35..35 degrees: 0.5 becomes 0.75 of the span, or
// 17.5 degrees. Only the target is stored here; RiddenStep turns the vehicle towards it.
void Vehicle::SetRotationValue(float strafeValue) { wantedRotationValue = Lerp(-35.0f, 35.0f, (strafeValue + 1) / 2); }

// Returns the x that was really applied, after the road clamp, so the caller must carry on from
// that value and not from the one it passed in.
float Vehicle::RiddenStep(float dt, float x, float g) {
    if (speedometer) speedometer->SetActive(false);
    if (myRigidbody) myRigidbody->velocity = engine::Vector3::Zero();
    const float wobble = UpdateWobbleTerms(dt);
    // The wobble is added after easing and kept in rotationYToSet, so the next frame eases from
    // the wobbled heading. The 40 degree limit leaves 5 degrees beyond the steering range for it.
    rotationYToSet = Clamp(Lerp(rotationYToSet, wantedRotationValue, dt * handling * g) + wobble, -40.0f, 40.0f);
    engine::Transform& t = transform();
    t.SetRotation(engine::Quaternion::Euler(0, rotationYToSet, 0));
    if (VehicleManager* traffic = GameplayManager::vehicleManager.Get()) {
        const engine::Vector2 road = traffic->GetRoadMinMax();
        x = Clamp(x, road.x, road.y);
    }
    t.SetPosition({x, 0, t.position().z});
    if (GameplayManager::instance) GameplayManager::instance->SetPlayerPosition();
    PatienceStep(dt);
    return x;
}

// Runs a lane switch in two phases: the vehicle keeps its angled heading until its front passes
// the target centre, then straightens while x is eased onto that centre. SwitchToLane must have
// set the target, clamps and heading first.
float Vehicle::SwitchStep(float dt, float x) {
    if (myRigidbody) myRigidbody->velocity = engine::Vector3::Zero();
    engine::Transform& t = transform();
    const bool toSmaller = switchLaneIndex < currentLane;
    auto easeHeading = [&] {
        rotationYToSet = Clamp(Lerp(rotationYToSet, wantedRotationValue, dt * handling), -40.0f, 40.0f);
        t.SetRotation(engine::Quaternion::Euler(0, rotationYToSet, 0));
    };
    if (switchState == SwitchState::Rotating) {
        engine::Transform* front = t.Find("EndPoint");
        const float frontX = front ? front->position().x : x;
        // The side that counts as past the centre depends on the direction of travel, and
        // currentLane still holds the old lane during the switch.
        const bool crossed = toSmaller ? frontX < switchLaneCenter : frontX > switchLaneCenter;
        if (crossed) {
            wantedRotationValue = 0;
            switchingBackX = x;
            switchState = SwitchState::Rotatingback;
        }
        easeHeading();
    } else if (switchState == SwitchState::Rotatingback) {
        switchingBackX = Lerp(switchingBackX, switchLaneCenter, dt * 5);
        easeHeading();
        x = switchingBackX;
        // Easing only approaches the target heading, so a tolerance of 0.1 degree ends the switch.
        // Only then does the new lane become current.
        if (std::fabs(rotationYToSet - wantedRotationValue) < 0.1f) {
            rotationYToSet = 0;
            t.SetRotation(engine::Quaternion::Identity());
            switchState = SwitchState::CanSwitch;
            currentLaneCenter = switchLaneCenter;
            currentLane = switchLaneIndex;
            x = switchLaneCenter;
            switchingLanes = false;
        }
    }
    return Clamp(x, switchClamps[0], switchClamps[1]);
}

// A forced call steers the vehicle away from the object into another lane; an ordinary call only
// lowers wantedSpeed to that of the traffic ahead. A mounted vehicle ignores both.
void Vehicle::ObjectInFront(engine::Transform* object, bool forced) {
    if (!object || IsMounted()) return;
    if (forced) {
        float direction = 0;
        const int lanes = GameplayManager::vehicleManager ? GameplayManager::vehicleManager->GetNumLanes() : 4;
        if (transform().position().x < object->position().x && currentLane >= 0) direction = -1;
        else if (currentLane <= lanes - 1) direction = 1;
        else return;
        switchAngle = 15;
        SwitchToLane(GetSwitchLane(currentLane, direction));
        return;
    }
    if (switchState != SwitchState::CanSwitch || switchingLanes) return;
    float s = 0;
    if (Vehicle* ahead = object->sceneObject().GetComponent<Vehicle>()) {
        if (ahead->GetMountedState() != MountedState::Free) return;
        // An object without a Vehicle leaves s at 0, so the follower brakes to a stop unless the
        // obstacle test below restores normalSpeed.
        s = ahead->GetWantedSpeed();
    }
    if (!(wantedSpeed > s)) return;
    if (Obstacle* obstacle = object->sceneObject().GetComponent<Obstacle>())
        if (obstacle->GetHealthReduction() < 1000) s = normalSpeed;
    if (vehicleType != VehicleType::SportsCarAI) wantedSpeed = s;
}

// From a whole lane this moves one full lane; from between lanes it goes to the nearest whole lane
// in that direction. Lane 2 with +1 gives 3, while 1.5 gives 2 with +1 and 1 with -1.
float Vehicle::GetSwitchLane(float lane, float direction) {
    if (lane == std::nearbyint(lane)) return lane + direction;
    return direction < 0 ? std::floor(lane) : std::ceil(lane);
}

// Uses switchAngle, so callers set that beforehand.
void Vehicle::SwitchToLane(float target) {
    VehicleManager* traffic = GameplayManager::vehicleManager.Get();
    switchLaneIndex = target;
    switchLaneCenter = traffic ? traffic->GetLaneCenter(target) : currentLaneCenter;
    switchingLanes = true;
    switchState = SwitchState::Rotating;
    rotationYToSet = 0;
    const float here = traffic ? traffic->GetLaneCenter(currentLane) : currentLaneCenter;
    // The clamps must be stored smaller x first, because SwitchStep passes them straight to Clamp.
    // Lower lanes lie at smaller x and need a negative heading.
    if (target < currentLane) {
        switchClamps[0] = switchLaneCenter;
        switchClamps[1] = here;
        wantedRotationValue = -switchAngle;
    } else {
        switchClamps[0] = here;
        switchClamps[1] = switchLaneCenter;
        wantedRotationValue = switchAngle;
    }
}
