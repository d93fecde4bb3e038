#pragma once
// One vehicle on the road (traffic, a capturable car, the ridden vehicle): the
// component of every vehicle template. It drives its lane every frame, eases
// its heading, follows slower traffic, moves one lane aside when pushed, and
// while ridden takes its heading target from the touch input and publishes
// the player position. The traffic manager creates, places and removes it.
// Its patience and its hits live in their own files over this class.
// Any operation may be called from a callback of the frame loop.
#include <string>

#include "platform/Component.h"
#include "platform/FieldVisitor.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"
#include "run/VehicleEnums.h"

namespace engine {
class Rigidbody;
class Transform;
class SceneObject;
}  // namespace engine
class DamageParticleManagerController;
class Obstacle;
namespace engine {
class Collider;
struct Collision;
}  // namespace engine

class Vehicle : public engine::Component {
public:
    // Template values.
    VehicleType vehicleType = VehicleType::Normal;
    int vehicleID = 0;
    float acceleration = 15;
    float normalSpeed = 15;
    float mountedSpeed = 30;
    float handling = 10;
    float angryLimit = 10;
    int angryLimitCrossLimit = 3;
    float bullRotationStartValue = 4;
    float bullRotationIncrement = 0.5f;
    float bullRotationMaxValue = 8;
    engine::TemplateRef myAngry;
    engine::TemplateRef iconWarningFirst;
    engine::TemplateRef iconWarningTwo;
    engine::TemplateRef iconWarningThird;
    float totalHealth = 20;
    bool mountable = true;
    engine::ObjectRef<engine::SceneObject> objectToTint;
    engine::TemplateRef glowTemplate;
    engine::ObjectRef<engine::SceneObject> speedometer;

    // Motion.
    float currentSpeed = 15;
    float wantedSpeed = 15;
    bool speedChanged = false;
    float increasedSpeedTime = 0;
    float rotationYToSet = 0;
    float wantedRotationValue = 0;
    engine::Rigidbody* myRigidbody = nullptr;
    engine::Vector3 lastPosition;
    engine::Vector3 manualVelocity;

    // Riding.
    MountedState mountedState = MountedState::Free;
    bool onceMounted = false;
    bool forceJumped = false;
    bool tutorialFrontCar = false;

    // Lanes.
    float currentLane = 0;
    float currentLaneCenter = 0;
    bool switchingLanes = false;
    SwitchState switchState = SwitchState::CanSwitch;
    float switchLaneIndex = 0;
    float switchLaneCenter = 0;
    float switchClamps[2] = {0, 0};
    float switchingBackX = 0;
    float switchAngle = 10;
    float gettingHitWait = -1;

    // Capturable car.
    float sportsCarWaitTime = 10;
    engine::Ref<engine::SceneObject> glow;

    // Patience.
    int angryLimitCrossedCount = 0;
    float bullRotationCurrentValueToSetTo = 0;
    float bullRotationSinMultiplier = 0;
    float bullAdditionalRotation = 0;
    float bullRotationWaitTime = 10000;
    float wtfRotationSinMultiplier = 0;
    float wtfAdditionalRotation = 0;
    engine::Ref<engine::SceneObject> wtfAngry;
    engine::Vector2 savedSwipeVectorBeforeRotater;

    // Health.
    float currentHealth = 20;
    bool damageStarted = false;
    DamageParticleManagerController* damageParticlesScript = nullptr;
    bool isDramaticDeathSequence = false;
    engine::Vector3 dramaticSequenceDeltaVelocity;
    bool isSinkHoleSequenceInProgress = false;

    void VisitFields(engine::FieldVisitor& v) override;

    // Steering, mounting, lanes.
    void SetRotationValue(float strafeValue);
    void MountVehicle(bool jumped);
    void UnMountVehicle();
    void DisableHeadstartMode() { wantedSpeed = mountedSpeed; }
    void MakeCapturable(bool value);
    void ActivateNitro() { ChangeSpeed(1); }
    void ChangeSpeed(float change);
    void SetLane(float lane, float laneCenter) {
        currentLane = lane;
        currentLaneCenter = laneCenter;
    }
    void SetX();
    void SetTutorialFrontCar();
    void DisableSwitching() {
        switchingLanes = false;
        switchState = SwitchState::SwitchDisabled;
    }
    void EnableTint();
    void DisableTint();
    void ObjectInFront(engine::Transform* object, bool forced);
    engine::Vector2 GetForwardVector() const;
    static float GetSwitchLane(float lane, float direction);
    // The vehicle on a vehicle's transform; null for none.
    static Vehicle* Of(const engine::Transform* vehicle) {
        return vehicle ? vehicle->sceneObject().GetComponent<Vehicle>() : nullptr;
    }
    // The vehicle a collider's object belongs to (the object or a parent); null for none.
    static Vehicle* OfCollider(const engine::SceneObject* object) {
        return object ? object->GetComponentInParent<Vehicle>() : nullptr;
    }
    void SwitchToLane(float target);

    // Patience values (VehiclePatience.cpp).
    float GetAngryLimit() const;
    void SetAngryMeter(float seconds) { angryLimit = seconds; }
    void IncreaseAngryMeter() {
        angryLimit *= 2;
        wtfRotationSinMultiplier = 0;
    }
    void InfiniteAngryMeter() {
        angryLimit = 150000;
        wtfRotationSinMultiplier = 0;
    }
    void SpawnWTFAngry();
    void DestroyWTF();
    float GetJumpUpgradeMultiplier() const;

    // Patience step, shakes and throw-off (VehicleThrowOff.cpp).
    // PatienceStep runs each ridden frame after the heading is set.
    void PatienceStep(float dt);
    void StartBullShaking();
    void ForceJumpStart(bool shouldWaitForRotater);
    void ForceJump();

    // Hits, damage and crash (VehicleHits.cpp). CrashMotionStep replaces the
    // whole frame step of a flung vehicle; DamageSmokeStep runs each frame
    // before the timed speed change.
    void HandleTriggerEnter(engine::Collider& obstacleCollider);
    void GotHitBySpikes(Obstacle& obstacle);
    void GotHit(bool firstHit, int layer, engine::SceneObject* other, const engine::Collision* contact);
    void HandlePhysics(bool firstHit, int layer, const engine::Collision& contact);
    void CheckForHealthZero();
    void StopThisCar();
    void HandleSinkHoleCollision(engine::Transform* sinkHole);
    void CrashMotionStep(float dt);
    void DamageSmokeStep();

    // Getters.
    float GetCurrentSpeed() const { return currentSpeed; }
    int GetVehicleID() const { return vehicleID; }
    bool IsSportsCar() const { return vehicleType == VehicleType::SportsCar; }
    VehicleType GetVehicleType() const { return vehicleType; }
    bool GetOnceMounted() const { return onceMounted; }
    bool IsMountable() const { return mountable; }
    float GetNormalSpeed() const { return normalSpeed; }
    float GetMountedSpeed() const { return mountedSpeed; }
    MountedState GetMountedState() const { return mountedState; }
    float GetWantedSpeed() const { return wantedSpeed; }
    bool IsMounted() const { return mountedState == MountedState::Mounted; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    void OnCollisionStay(const engine::Collision& contact) override;

private:
    void DriveFrame(float dt);
    void TimedSpeedChange(float dt);
    float SwitchStep(float dt, float x);
    float RiddenStep(float dt, float x, float g);
    void CapturableCarStep(float dt);
    void TutorialCarStep();
    // Patience wobble added to the ridden heading (VehiclePatience.cpp).
    float UpdateWobbleTerms(float dt);
    engine::Sequence DistanceChecker();
    void SetEmission(bool lit);
    void DestroyChild(const char* name);
    // Hits (VehicleHits.cpp).
    bool ContactIgnored(bool entry, engine::SceneObject* other) const;
    engine::Sequence KeepStoppingThisCar();
};
