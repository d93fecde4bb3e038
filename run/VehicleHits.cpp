// Vehicle: contacts with traffic, obstacles and police cars, health, the
// crash fling, the wreck, spikes, the sink hole and the damage smoke.
#include <cmath>

#include "data/IngameTracker.h"
#include "platform/Mathf.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Instantiate.h"
#include "run/AudioManager.h"
#include "run/DamageParticleManagerController.h"
#include "run/GameplayManager.h"
#include "run/Obstacle.h"
#include "run/RunLayers.h"
#include "run/Vehicle.h"
#include "run/VehicleManager.h"
#include "run/VehicleSinkHoleAnimation.h"

namespace {
constexpr int kTraffic = RunLayers::Traffic;
constexpr int kObstacles = RunLayers::Obstacles;
constexpr int kPolice = RunLayers::Police;
// An obstacle whose health reduction exceeds this wrecks any vehicle at once.
constexpr float kLethalReduction = 1000;
// Health stays within 0..kMaxHealth after every hit.
constexpr float kMaxHealth = 100000;

// Camera shakes (duration, intensity) of the ridden vehicle's hits.
constexpr float kObstacleShakeDuration = 0.2f;
constexpr float kSoftObstacleShake = 0.1f;  // reduction below kSoftReductionLimit
constexpr float kSoftReductionLimit = 1;
constexpr float kHardObstacleShake = 0.25f;
constexpr float kHarmlessObstacleShakeDuration = 0.1f;  // reduction exactly 0
constexpr float kHarmlessObstacleShake = 0.1f;
constexpr float kFlingShakeDuration = 0.2f;
constexpr float kFlingShake = 0.25f;

// A vehicle that is not ridden stops straightening for this long after a car hits it.
constexpr float kHitStraighteningPause = 0.5f;

// The crash fling: velocity (kFlingSpeed * D.x, kFlingSpeed * (kFlingLift + extra lift), kFlingForward -
// kFlingBack * D.z), D pointing away from the vehicle that hit; a police car's hit lifts by one more step.
constexpr float kFlingSpeed = 30;
constexpr float kFlingLift = 2;
constexpr float kPoliceFlingExtraLift = 1;
constexpr float kFlingForward = 30;
constexpr float kFlingBack = 10;
constexpr float kFlingSpin = 10;  // about z, against the side the vehicle is flung to
// Drags of the flung body: a vehicle a police car hit, and a traffic vehicle the ridden one hit.
constexpr float kPoliceFlungDrag = 6;
constexpr float kPoliceFlungAngularDrag = 4;
constexpr float kTrafficFlungDrag = 3;
constexpr float kTrafficFlungAngularDrag = 2;
// Seconds the impact effect lasts.
constexpr float kImpactLifetime = 2;
// The crash motion's push added each frame: sideways the way the vehicle drifted, up and back.
constexpr float kCrashPushUp = 0.2f;
constexpr float kCrashPushBack = -5;
// ChangeSpeed's direction for the timed slow-down.
constexpr float kSlowDown = -1;
// Seconds of frame time a wrecked vehicle keeps being stopped.
constexpr float kKeepStoppingTime = 2;

// Does nothing without a GameplayManager; the helpers below likewise accept a missing manager,
// tracker or object.
void Shake(float duration, float intensity) {
    if (GameplayManager::instance) GameplayManager::instance->ShakeCamera(duration, intensity);
}

void SetReason(const char* reason) {
    if (GameplayManager::instance) GameplayManager::instance->SetDeathReason(reason);
}

// While this holds, CheckForHealthZero refills health instead of wrecking the vehicle.
bool Celebrating() { return GameplayManager::instance && GameplayManager::instance->GetCarCelebrations(); }

void TellTrackerHit(int obstacleID) {
    if (IngameTracker* tracker = GameplayManager::ingameTracker.Get()) tracker->GotHitByObstacle(obstacleID);
}

Obstacle* ObstacleOf(engine::SceneObject* object) {
    return object ? object->GetComponentInParent<Obstacle>() : nullptr;
}

// Zero counts as positive, so the spin and the sideways push always have a side.
float Sign(float v) { return v < 0 ? -1.0f : 1.0f; }
}  // namespace

// Decides which contacts a vehicle drops; a null object is dropped first, so callers may use it
// afterwards. entry is true for a new contact and false for a lasting one. A vehicle that has been
// ridden ignores contacts while the run is dead, almost dead or paused, except a new one with a
// police car.
bool Vehicle::ContactIgnored(bool entry, engine::SceneObject* other) const {
    if (!other) return true;
    GameplayManager* run = GameplayManager::instance.Get();
    if (onceMounted && run && (run->dead || run->gamePaused || run->almostDead))
        if (!entry || other->layer() != kPolice) return true;
    // A vehicle touched by traffic that has itself been ridden drops the contact here and leaves
    // it to that other side.
    if (other->layer() == kTraffic)
        if (Vehicle* partner = Vehicle::OfCollider(other); partner && partner->GetOnceMounted()) return true;
    return false;
}

void Vehicle::OnCollisionEnter(const engine::Collision& contact) {
    engine::SceneObject* other = contact.sceneObject;
    if (ContactIgnored(true, other)) return;
    const int layer = other->layer();
    if (layer == kTraffic || layer == kPolice) {
        GameplayManager* run = GameplayManager::instance.Get();
        // A new police contact gets past ContactIgnored even in a dead or paused run, so the sound
        // needs its own check.
        if (!run || (!run->gamePaused && !run->dead)) AudioManager::Play("CarCollision");
        GotHit(true, layer, other, &contact);
    } else if (layer == kObstacles) {
        if (Obstacle* obstacle = ObstacleOf(other); obstacle && !obstacle->GetAlreadyHit())
            GotHit(true, layer, other, &contact);
    }
}

// Passes firstHit as false, so a lasting contact flings nobody, yet the other effects still apply:
// an unridden car leaning on another has its straightening pause set back to 0.5 s each time.
void Vehicle::OnCollisionStay(const engine::Collision& contact) {
    engine::SceneObject* other = contact.sceneObject;
    if (ContactIgnored(false, other)) return;
    const int layer = other->layer();
    if (layer == kTraffic || layer == kPolice) {
        GotHit(false, layer, other, &contact);
    } else if (layer == kObstacles) {
        if (Obstacle* obstacle = ObstacleOf(other); obstacle && !obstacle->GetAlreadyHit())
            GotHit(false, layer, other, &contact);
    }
}

// Of the obstacles, just sink holes act through a trigger here. There is no contact data, so
// GotHit gets null and skips the fling. The flag test keeps another trigger from restarting a fall
// in progress.
void Vehicle::HandleTriggerEnter(engine::Collider& obstacleCollider) {
    engine::SceneObject* other = &obstacleCollider.sceneObject();
    if (ContactIgnored(true, other) || other->layer() != kObstacles) return;
    Obstacle* obstacle = ObstacleOf(other);
    if (!obstacle || obstacle->GetAlreadyHit() || obstacle->GetObstacleID() != Obstacle::kSinkHoleID) return;
    if (isSinkHoleSequenceInProgress) return;
    GotHit(true, kObstacles, other, nullptr);
}

// Applies one contact in a fixed order: fling, head start exemption, obstacle effects, traffic and
// police effects, then the health check. Since the fling comes first, a traffic vehicle rammed
// during a head start still flies off although the ridden one loses no health.
void Vehicle::GotHit(bool firstHit, int layer, engine::SceneObject* other, const engine::Collision* contact) {
    if (contact) HandlePhysics(firstHit, layer, *contact);
    GameplayManager* run = GameplayManager::instance.Get();
    const bool ridden = IsMounted();
    if (run && run->GetHeadStartMode() && ridden) return;

    if (layer == kObstacles) {
        Obstacle* obstacle = ObstacleOf(other);
        if (!obstacle) return;
        const float r = obstacle->GetHealthReduction();
        const int id = obstacle->GetObstacleID();
        obstacle->GotHit(ridden);
        if (ridden) {
            // A reduction of 0 shakes for 0.1 s at 0.1, 0.5 for 0.2 s at 0.1, and 5 for 0.2 s at
            // 0.25.
            if (r == 0) Shake(kHarmlessObstacleShakeDuration, kHarmlessObstacleShake);
            else Shake(kObstacleShakeDuration, r < kSoftReductionLimit ? kSoftObstacleShake : kHardObstacleShake);
        }
        // Above 1000 an unridden vehicle is wrecked too; at or below it only the ridden one pays:
        // 20 health less 5 leaves 15, less 30 is held at 0.
        if (r > kLethalReduction) {
            if (!Celebrating()) currentHealth = 0;
            if (ridden) {
                TellTrackerHit(id);
                AudioManager::Play(id == Obstacle::kRockID ? "RockImpact" : "HardCollision");
                if (id == Obstacle::kSinkHoleID) HandleSinkHoleCollision(&other->transform());
            }
        } else if (ridden) {
            currentHealth = engine::Mathf::Clamp(currentHealth - r, 0.0f, kMaxHealth);
            TellTrackerHit(id);
            AudioManager::Play("SoftCollision");
            if (r > 0) ChangeSpeed(kSlowDown);
        }
        if (r > 0 && ridden) SetReason("obstacle-collision");
    }
    if ((layer == kTraffic || layer == kPolice) && !ridden) gettingHitWait = kHitStraighteningPause;
    if (layer == kPolice && ridden) {
        SetReason("cop-car-collision");
        // Written even during celebrations; CheckForHealthZero below then restores totalHealth.
        currentHealth = 0;
    }
    if (layer == kTraffic && ridden) {
        SetReason("car-collision");
        currentHealth = 0;
    }
    CheckForHealthZero();
}

// Picks who is flung: the traffic vehicle when the ridden one rams it, or this vehicle, ridden or
// not, when it touches a police car. Contacts between unridden traffic fling nobody, and a ridden
// sports car is exempt while celebrating.
void Vehicle::HandlePhysics(bool firstHit, int layer, const engine::Collision& contact) {
    const bool ridden = IsMounted();
    if (ridden && IsSportsCar() && Celebrating()) return;
    if (!(layer == kTraffic && ridden) && layer != kPolice) return;
    if (!firstHit) return;

    const engine::Vector3 p = contact.MeanContactPoint();
    const float lift = kFlingLift + (layer == kTraffic ? 0.0f : kPoliceFlingExtraLift);
    Vehicle* flung = layer == kTraffic ? Vehicle::OfCollider(contact.sceneObject) : this;
    if (!flung) return;
    flung->isDramaticDeathSequence = true;
    // CrashMotionStep is driven from the vehicle's own OnUpdate, so the component has to be
    // enabled.
    flung->SetEnabled(true);
    const engine::Vector3 d = layer == kTraffic ? flung->transform().position() - p : p - contact.transform->position();

    engine::Rigidbody* body = flung->myRigidbody ? flung->myRigidbody : flung->GetComponent<engine::Rigidbody>();
    if (body) {
        // A kinematic body ignores its velocity; the flung vehicle must move.
        body->isKinematic = false;
        // With rotation frozen the spin set below would have no effect.
        body->freezeRotationX = body->freezeRotationY = body->freezeRotationZ = false;
        // The offset d is not normalised, so a longer one flings faster. For d.x 0.5 and d.z 1 a
        // traffic vehicle gets (15, 60, 20); a police hit raises y to 90.
        body->velocity = {kFlingSpeed * d.x, kFlingSpeed * lift, kFlingForward - kFlingBack * d.z};
        body->angularVelocity = {0, 0, -kFlingSpin * Sign(d.x)};
        body->drag = layer == kPolice ? kPoliceFlungDrag : kTrafficFlungDrag;
        body->angularDrag = layer == kPolice ? kPoliceFlungAngularDrag : kTrafficFlungAngularDrag;
    }
    // Keeps the flung body from causing more contacts through this collider.
    if (engine::Collider* collider = flung->GetComponent<engine::Collider>()) collider->SetEnabled(false);
    flung->mountable = false;

    Shake(kFlingShakeDuration, kFlingShake);
    if (VehicleManager* traffic = GameplayManager::vehicleManager.Get();
        traffic && !traffic->GetVehicleImpact().empty())
        if (engine::SceneObject* impact =
                engine::Instantiate(traffic->GetVehicleImpact(), p, engine::Quaternion::Identity(), &transform()))
            engine::SceneObject::Destroy(impact, kImpactLifetime);
}

// The push builds up from frame to frame: after 10 frames its z part is -50, which at dt 0.02 and
// time scale 1 changes the velocity by -1. DriveFrame does not update manualVelocity during a
// crash, so the side stays that of the last driven frame.
void Vehicle::CrashMotionStep(float dt) {
    dramaticSequenceDeltaVelocity += engine::Vector3{Sign(manualVelocity.x), kCrashPushUp, kCrashPushBack};
    if (myRigidbody) myRigidbody->velocity += dramaticSequenceDeltaVelocity * (dt * engine::Time::TimeScale());
}

// Does nothing more while health remains. At zero an unridden vehicle is just stopped; for the
// ridden one the throw-off follows, after DeathByHealthZero if a cop chase is running.
void Vehicle::CheckForHealthZero() {
    if (Celebrating()) {
        currentHealth = totalHealth;
        return;
    }
    if (currentHealth > 0) return;
    mountable = false;
    StopThisCar();
    if (!IsMounted()) return;
    GameplayManager* run = GameplayManager::instance.Get();
    if (run && run->GetIsCopChaseRunning()) run->DeathByHealthZero();
    ForceJumpStart(false);
}

void Vehicle::StopThisCar() {
    wantedSpeed = 0;
    mountable = false;
    switchingLanes = false;
    switchState = SwitchState::SwitchDisabled;
    // Ends a sequence still in progress, so repeated hits restart the two seconds rather than
    // stack up.
    StopSequence("KeepStoppingThisCar");
    StartSequence(KeepStoppingThisCar(), "KeepStoppingThisCar");
}

// Other steps write wantedSpeed during a frame, as CapturableCarStep does, so the stop is set
// again at the end of the frame and the next easing starts from 0.
engine::Sequence Vehicle::KeepStoppingThisCar() {
    float elapsed = 0;
    while (elapsed < kKeepStoppingTime) {
        co_await engine::EndOfFrame{};
        wantedSpeed = 0;
        mountable = false;
        switchingLanes = false;
        switchState = SwitchState::SwitchDisabled;
        elapsed += engine::Time::DeltaTime();
    }
}

// An unridden vehicle is slowed but loses no health.
void Vehicle::GotHitBySpikes(Obstacle& obstacle) {
    ChangeSpeed(kSlowDown);
    if (!IsMounted()) return;
    if (!Celebrating()) currentHealth = 0;
    CheckForHealthZero();
    TellTrackerHit(obstacle.GetObstacleID());
    // Asked again because the health check may have started the throw-off and ended the ride.
    if (IsMounted()) AudioManager::Play("Spikes");
}

// With gravity left on, physics would pull the body down while the animation plays. The animation
// is given the tinted body when one is set, otherwise the whole vehicle.
void Vehicle::HandleSinkHoleCollision(engine::Transform*) {
    isSinkHoleSequenceInProgress = true;
    if (myRigidbody) myRigidbody->useGravity = false;
    if (auto* fall = GetComponent<VehicleSinkHoleAnimation>())
        fall->StartSinkHoleAnimation(objectToTint ? &objectToTint->transform() : &transform());
}

// The effect is requested once, on the first frame with health below full; damageStarted is set
// first, so a missing traffic manager does not cause another try.
void Vehicle::DamageSmokeStep() {
    if (!damageStarted && currentHealth < totalHealth) {
        damageStarted = true;
        engine::Transform* anchor = transform().Find("DamageFXPoint");
        if (VehicleManager* traffic = GameplayManager::vehicleManager.Get())
            damageParticlesScript = traffic->SpawnDamageParticles(anchor ? anchor : &transform());
    }
    // Keeps reporting after a refill: 15 of 20 health gives 0.75, full health 1. The test on
    // totalHealth avoids dividing by zero.
    if (damageParticlesScript && totalHealth > 0)
        damageParticlesScript->HandleHealthChanged(currentHealth / totalHealth);
}
