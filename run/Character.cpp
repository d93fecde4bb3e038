/*
 * Moves the player between vehicles: Jump detaches him and sets his speeds, Flight integrates them
 * and places the lasso ring, StartGoingTowardsVehicle hangs him on a seat, and Glide pulls him in
 * until mounting is requested. playerState picks the step for each frame, and a mounted or dead
 * character is not moved by OnUpdate. Parenting matters throughout: flight works in world space,
 * while the glide shrinks the local offset from the seat.
 */
#include "run/Character.h"

#include <algorithm>

#include "data/InventoryManager.h"
#include "data/SportsCarInventory.h"
#include "platform/Mathf.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/scene/Instantiate.h"
#include "run/CharacterAnimation.h"
#include "run/GameplayManager.h"
#include "run/Vehicle.h"
#include "run/VehicleManager.h"

using engine::Mathf::Clamp;
using engine::Mathf::Clamp01;

namespace {
engine::Quaternion Ease(const engine::Quaternion& from, const engine::Quaternion& to, float t) {
    // Clamping keeps a long frame from turning past the target.
    return engine::Quaternion::Slerp(from, to, Clamp01(t));
}
}  // namespace

void Character::VisitFields(engine::FieldVisitor& v) {
    v.Field("jumpHeight", jumpHeight);
    v.Field("mountingSpeed", mountingSpeed);
    v.Field("lassoOffset", lassoOffset);
    v.Field("lassoRotationSpeed", lassoRotationSpeed);
    v.Field("deadForwardFactor", deadForwardFactor);
    v.Field("normalJumpFactor", normalJumpFactor);
    v.Field("landingParticles", landingParticles);
    v.Field("deathParticles", deathParticles);
    v.Field("allCharacters", allCharacters);
}

void Character::OnUpdate() {
    GameplayManager* run = GameplayManager::instance.Get();
    if ((run && run->gamePaused) || groundHit) return;
    const float dt = engine::Time::DeltaTime();
    switch (playerState) {
        case PlayerState::InJump: Flight(dt); break;
        case PlayerState::GoingTowardsCar:
            // The vehicle went away under the glide: the character falls on.
            if (!transform().parent()) playerState = PlayerState::InJump;
            else Glide(dt);
            break;
        case PlayerState::Mounted:
        case PlayerState::Death: break;
    }
}

engine::Transform* Character::GetLasso() {
    // The child is looked up once and then kept; a failed lookup is tried again on the next call.
    if (!lasso) lasso = transform().Find("Lasso");
    return lasso;
}

void Character::EnableLasso() {
    lassoRotation = 0;
    if (engine::Transform* ring = GetLasso()) ring->sceneObject().SetActive(true);
}

void Character::DisableLasso() {
    if (engine::Transform* ring = GetLasso()) ring->sceneObject().SetActive(false);
}

void Character::SetPlayerPositionVariable() {
    if (GameplayManager* run = GameplayManager::instance.Get()) {
        const engine::Vector3 p = transform().position();
        run->SetPlayerPositionVariable(p.x, p.y, p.z);
    }
}

void Character::Jump(engine::Vector2 v) {
    if (characterAnimation) characterAnimation->Jump();
    engine::Transform& t = transform();
    t.SetParent(nullptr, true);
    // Keeps the heading but drops the pitch and roll taken over from the vehicle, which Flight
    // then eases out.
    wantedJumpRotation = engine::Quaternion::Euler(0, t.eulerAngles().y, 0);
    playerState = PlayerState::InJump;
    GameplayManager* run = GameplayManager::instance.Get();
    const bool dying = run && (run->dead || run->almostDead || run->GetPlayerHealth() == 0);
    const float length = v.Magnitude();
    // A swipe of almost no length counts as straight ahead, which avoids dividing by zero.
    const engine::Vector2 unit = length > 1e-6f ? v / length : engine::Vector2{0, 1};
    // A dying player gets a short hop whatever the swipe: with the defaults 3 along the road and 5
    // upwards, without the ring.
    if (dying) {
        jumpVector = unit * deadForwardFactor;
        currentUpwardVelocity = jumpHeight * 0.5f;
        return;
    }
    jumpVector = v * normalJumpFactor;
    const float m = jumpVector.Magnitude();
    // The direction is kept and the speed held to 40 to 60. A swipe of length 6 becomes 30, then
    // 40.
    jumpVector = (m > 1e-6f ? jumpVector / m : engine::Vector2{0, 1}) * Clamp(m, 40.0f, 60.0f);
    EnableLasso();
    // Speed 40 gives 16 upwards and 50 would give 20 but is cut to 17, so the rise stays between
    // 16 and 17.
    currentUpwardVelocity = Clamp(jumpVector.Magnitude() * 0.4f, 10.0f, 17.0f);
}

void Character::Flight(float dt) {
    GameplayManager* run = GameplayManager::instance.Get();
    const float d = run ? run->GetDifficulty() : 0;
    const bool tutorial = run && run->GetTutorialMode();
    // The ring shrinks as difficulty grows: 0.1 gives a blend of 0.35 and a radius of 6.25. The
    // tutorial keeps the full 8.
    lassoRadius = engine::Mathf::Lerp(8, 3, tutorial ? 0.0f : d * 3.5f);
    const engine::Vector3 step = engine::Vector3{jumpVector.x, currentUpwardVelocity, jumpVector.y} * dt;
    // Once a road edge has been touched, the body turns to face straight ahead for the rest of the
    // flight.
    if (clampingStart) wantedJumpRotation = engine::Quaternion::Identity();
    engine::Transform& t = transform();
    t.SetRotation(Ease(t.rotation(), wantedJumpRotation, dt * 5));
    engine::Vector3 p = t.position() + step;
    if (p.x < -sidesClampLimit || p.x > sidesClampLimit) clampingStart = true;
    // The hard limit is fixed here; sidesClampLimit just decides when the straightening starts.
    p.x = Clamp(p.x, -14.5f, 14.5f);
    t.SetPosition(p);
    // With a start of 17 the climb lasts 0.85 s.
    currentUpwardVelocity -= 20 * dt;
    PlaceLasso(dt);
    if (t.position().y < 0) LandOnRoad();
    PublishPosition();
}

float Character::LassoSizeFactor() {
    std::shared_ptr<SportsCarData> record;
    VehicleManager* traffic = GameplayManager::vehicleManager.Get();
    engine::Transform* source = traffic ? traffic->GetMountedVehicle() : nullptr;
    // In the air nothing is mounted, so the vehicle just left decides; if that is gone too, the
    // remembered record keeps the ring's size steady.
    if (!source && traffic) source = traffic->GetLastMounted();
    const auto& cars = InventoryManager::SportsCars();
    if (source && cars)
        if (Vehicle* v = source->sceneObject().GetComponent<Vehicle>()) record = cars->GetCarForID(v->GetVehicleID());
    if (!source) record = previousVehicleForLassoSize;
    previousVehicleForLassoSize = record;
    if (!record || !record->HasActiveUpgrade(CarCollectionUpgradesIDs::StickTheLanding)) return 1;
    for (const auto& upgrade : record->upgrades)
        if (upgrade && upgrade->id == static_cast<int>(CarCollectionUpgradesIDs::StickTheLanding))
            return upgrade->reward * 0.01f + 1;
    return 1;
}

void Character::PlaceLasso(float dt) {
    engine::Transform* ring = GetLasso();
    if (!ring) return;
    engine::Transform& t = transform();
    // The body is briefly set upright, keeping its yaw, so that its tilt does not swing the ring
    // off its spot lassoOffset + 4 ahead. The ring's world position is then put back after the
    // body's rotation is restored.
    const engine::Quaternion saved = t.rotation();
    t.SetLocalEulerAngles({0, t.eulerAngles().y, 0});
    // Sets the world height first; the next line keeps the resulting local height and replaces the
    // other two coordinates.
    ring->SetPosition({0, 0.1f, 0});
    ring->SetLocalPosition({0, ring->localPosition().y, lassoOffset + 4});
    const engine::Vector3 p = ring->position();
    const float size = lassoRadius * LassoSizeFactor();
    ring->SetLocalScale({size, size, size});
    t.SetRotation(saved);
    ring->SetPosition(p);
    ring->SetRotation(engine::Quaternion::Euler(90, lassoRotation, 0));
    const float speed = GameplayManager::instance ? GameplayManager::instance->GetGameSpeed() : 1;
    lassoRotation += lassoRotationSpeed * 10 * speed * dt;
}

void Character::StartGoingTowardsVehicle(engine::Transform* seat) {
    clampingStart = false;
    playerState = PlayerState::GoingTowardsCar;
    // From here the local position is the distance still to cover, which Glide brings to zero.
    transform().SetParent(seat, true);
    DisableLasso();
    if (characterAnimation) characterAnimation->Land();
}

void Character::Glide(float dt) {
    clampingStart = false;
    // With the default speed of 15, a 0.02 s frame closes 30 percent of the gap.
    const float f = dt * mountingSpeed * mountingSpeedFactor;
    engine::Transform& t = transform();
    t.SetLocalPosition(engine::Vector3::Lerp(t.localPosition(), engine::Vector3::Zero(), f));
    t.SetRotation(Ease(t.rotation(), engine::Quaternion::Identity(), f));
    PublishPosition();
    const float sq = t.localPosition().SqrMagnitude();
    if (sq < 10 && characterAnimation) characterAnimation->Land();
    // Squared distances: the landing animation starts at about 3.2 from the seat and the snap at
    // about 1.4. If there is no vehicle to mount, the state stays and the check repeats next
    // frame.
    if (sq < 2) {
        t.SetRotation(engine::Quaternion::Identity());
        t.SetLocalPosition(engine::Vector3::Zero());
        PublishPosition();
        VehicleManager* traffic = GameplayManager::vehicleManager.Get();
        if (GameplayManager::instance && traffic && traffic->GetVehicleToMount())
            GameplayManager::instance->MountPlayerOnVehicle(traffic->GetVehicleToMount(), true);
    }
}

void Character::MountPlayerOnVehicle(engine::Transform* vehicle, bool jumped) {
    if (!vehicle) return;
    engine::Transform* seat = vehicle->Find("AttachPoint");
    // A vehicle without an "AttachPoint" child serves as its own seat.
    if (!seat) seat = vehicle;
    engine::Transform& t = transform();
    t.SetPosition(seat->position());
    t.SetParent(seat, true);
    t.SetLocalRotation(engine::Quaternion::Identity());
    playerState = PlayerState::Mounted;
    // The landing effect belongs to jumps; it rides along on the seat and is removed after 2 s.
    if (jumped && !landingParticles.empty())
        if (engine::SceneObject* effect = engine::Instantiate(landingParticles, seat))
            engine::SceneObject::Destroy(effect, 2);
}
