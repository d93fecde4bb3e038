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
constexpr float kLethalReduction = 1000;

void PlayEffect(const char* name) {
    if (AudioManager::instance) AudioManager::instance->PlaySoundEffect(name);
}

void Shake(float duration, float intensity) {
    if (GameplayManager::instance) GameplayManager::instance->ShakeCamera(duration, intensity);
}

void SetReason(const char* reason) {
    if (GameplayManager::instance) GameplayManager::instance->SetDeathReason(reason);
}

bool Celebrating() { return GameplayManager::instance && GameplayManager::instance->GetCarCelebrations(); }

void TellTrackerHit(int obstacleID) {
    if (IngameTracker* tracker = GameplayManager::ingameTracker.Get()) tracker->GotHitByObstacle(obstacleID);
}

Vehicle* VehicleOf(engine::SceneObject* object) { return object ? object->GetComponentInParent<Vehicle>() : nullptr; }

Obstacle* ObstacleOf(engine::SceneObject* object) {
    return object ? object->GetComponentInParent<Obstacle>() : nullptr;
}

float Sign(float v) { return v < 0 ? -1.0f : 1.0f; }
}  // namespace

bool Vehicle::ContactIgnored(bool entry, engine::SceneObject* other) const {
    if (!other) return true;
    GameplayManager* run = GameplayManager::instance.Get();
    if (onceMounted && run && (run->dead || run->gamePaused || run->almostDead))
        if (!entry || other->layer() != kPolice) return true;
    if (other->layer() == kTraffic)
        if (Vehicle* partner = VehicleOf(other); partner && partner->GetOnceMounted()) return true;
    return false;
}

void Vehicle::OnCollisionEnter(const engine::Collision& contact) {
    engine::SceneObject* other = contact.sceneObject;
    if (ContactIgnored(true, other)) return;
    const int layer = other->layer();
    if (layer == kTraffic || layer == kPolice) {
        GameplayManager* run = GameplayManager::instance.Get();
        if (!run || (!run->gamePaused && !run->dead)) PlayEffect("CarCollision");
        GotHit(true, layer, other, &contact);
    } else if (layer == kObstacles) {
        if (Obstacle* obstacle = ObstacleOf(other); obstacle && !obstacle->GetAlreadyHit())
            GotHit(true, layer, other, &contact);
    }
}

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

void Vehicle::HandleTriggerEnter(engine::Collider& obstacleCollider) {
    engine::SceneObject* other = &obstacleCollider.sceneObject();
    if (ContactIgnored(true, other) || other->layer() != kObstacles) return;
    Obstacle* obstacle = ObstacleOf(other);
    if (!obstacle || obstacle->GetAlreadyHit() || obstacle->GetObstacleID() != Obstacle::kSinkHoleID) return;
    if (isSinkHoleSequenceInProgress) return;
    GotHit(true, kObstacles, other, nullptr);
}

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
            if (r == 0) Shake(0.1f, 0.1f);
            else Shake(0.2f, r < 1 ? 0.1f : 0.25f);
        }
        if (r > kLethalReduction) {
            if (!Celebrating()) currentHealth = 0;
            if (ridden) {
                TellTrackerHit(id);
                PlayEffect(id == Obstacle::kRockID ? "RockImpact" : "HardCollision");
                if (id == Obstacle::kSinkHoleID) HandleSinkHoleCollision(&other->transform());
            }
        } else if (ridden) {
            currentHealth = engine::Mathf::Clamp(currentHealth - r, 0.0f, 100000.0f);
            TellTrackerHit(id);
            PlayEffect("SoftCollision");
            if (r > 0) ChangeSpeed(-1);
        }
        if (r > 0 && ridden) SetReason("obstacle-collision");
    }
    if ((layer == kTraffic || layer == kPolice) && !ridden) gettingHitWait = 0.5f;
    if (layer == kPolice && ridden) {
        SetReason("cop-car-collision");
        currentHealth = 0;
    }
    if (layer == kTraffic && ridden) {
        SetReason("car-collision");
        currentHealth = 0;
    }
    CheckForHealthZero();
}

void Vehicle::HandlePhysics(bool firstHit, int layer, const engine::Collision& contact) {
    const bool ridden = IsMounted();
    if (ridden && IsSportsCar() && Celebrating()) return;
    if (!(layer == kTraffic && ridden) && layer != kPolice) return;
    if (!firstHit) return;

    const engine::Vector3 p = contact.MeanContactPoint();
    const float a = layer == kTraffic ? 0.0f : 1.0f;
    Vehicle* flung = layer == kTraffic ? VehicleOf(contact.sceneObject) : this;
    if (!flung) return;
    flung->isDramaticDeathSequence = true;
    flung->SetEnabled(true);
    const engine::Vector3 d = layer == kTraffic ? flung->transform().position() - p : p - contact.transform->position();

    engine::Rigidbody* body = flung->myRigidbody ? flung->myRigidbody : flung->GetComponent<engine::Rigidbody>();
    if (body) {
        // A kinematic body ignores its velocity; the flung vehicle must move.
        body->isKinematic = false;
        body->freezeRotationX = body->freezeRotationY = body->freezeRotationZ = false;
        body->velocity = {30 * d.x, 30 * (a + 2), 30 - 10 * d.z};
        body->angularVelocity = {0, 0, -10 * Sign(d.x)};
        body->drag = layer == kPolice ? 6.0f : 3.0f;
        body->angularDrag = layer == kPolice ? 4.0f : 2.0f;
    }
    if (engine::Collider* collider = flung->GetComponent<engine::Collider>()) collider->SetEnabled(false);
    flung->mountable = false;

    Shake(0.2f, 0.25f);
    if (VehicleManager* traffic = GameplayManager::vehicleManager.Get();
        traffic && !traffic->GetVehicleImpact().empty())
        if (engine::SceneObject* impact =
                engine::Instantiate(traffic->GetVehicleImpact(), p, engine::Quaternion::Identity(), &transform()))
            engine::SceneObject::Destroy(impact, 2);
}

void Vehicle::CrashMotionStep(float dt) {
    dramaticSequenceDeltaVelocity += engine::Vector3{Sign(manualVelocity.x), 0.2f, -5};
    if (myRigidbody) myRigidbody->velocity += dramaticSequenceDeltaVelocity * (dt * engine::Time::TimeScale());
}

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
    if (run) {
        const CopChaseState chase = run->GetCopChaseState();
        if (chase == CopChaseState::NormalChase || chase == CopChaseState::SportsChase) run->DeathByHealthZero();
    }
    ForceJumpStart(false);
}

void Vehicle::StopThisCar() {
    wantedSpeed = 0;
    mountable = false;
    switchingLanes = false;
    switchState = SwitchState::SwitchDisabled;
    StopSequence("KeepStoppingThisCar");
    StartSequence(KeepStoppingThisCar(), "KeepStoppingThisCar");
}

engine::Sequence Vehicle::KeepStoppingThisCar() {
    float elapsed = 0;
    while (elapsed < 2) {
        co_await engine::EndOfFrame{};
        wantedSpeed = 0;
        mountable = false;
        switchingLanes = false;
        switchState = SwitchState::SwitchDisabled;
        elapsed += engine::Time::DeltaTime();
    }
}

void Vehicle::GotHitBySpikes(Obstacle& obstacle) {
    ChangeSpeed(-1);
    if (!IsMounted()) return;
    if (!Celebrating()) currentHealth = 0;
    CheckForHealthZero();
    TellTrackerHit(obstacle.GetObstacleID());
    if (IsMounted()) PlayEffect("Spikes");
}

void Vehicle::HandleSinkHoleCollision(engine::Transform*) {
    isSinkHoleSequenceInProgress = true;
    if (myRigidbody) myRigidbody->useGravity = false;
    if (auto* fall = GetComponent<VehicleSinkHoleAnimation>())
        fall->StartSinkHoleAnimation(objectToTint ? &objectToTint->transform() : &transform());
}

void Vehicle::DamageSmokeStep() {
    if (!damageStarted && currentHealth < totalHealth) {
        damageStarted = true;
        engine::Transform* anchor = transform().Find("DamageFXPoint");
        if (VehicleManager* traffic = GameplayManager::vehicleManager.Get())
            damageParticlesScript = traffic->SpawnDamageParticles(anchor ? anchor : &transform());
    }
    if (damageParticlesScript && totalHealth > 0)
        damageParticlesScript->HandleHealthChanged(currentHealth / totalHealth);
}
