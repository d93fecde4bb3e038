/*
 * Sets up a run's lanes and traffic state, places the first vehicle with the player on it, and
 * keeps track of which vehicle is ridden, just left or being approached. Starting order matters:
 * the lane count gives the lane centres, and both must exist before a vehicle can be placed. Each
 * unpaused frame turns the traffic level and the run's difficulty into spawn distances and
 * probabilities, which the tutorial rows then use. Those rows are measured from
 * currentForwardTransformZ, which is either a named marker object or the front end of a placed
 * vehicle. References to vehicles can go dead when a vehicle is removed, so readers test them
 * before use.
 */
#include "run/VehicleManager.h"

#include <cmath>

#include "data/InventoryManager.h"
#include "menus/TutorialManager.h"
#include "platform/DebugLog.h"
#include "platform/Mathf.h"
#include "platform/SceneObject.h"
#include "platform/scene/Instantiate.h"
#include "run/DamageParticleManagerController.h"
#include "run/GameController.h"
#include "run/GameplayManager.h"
#include "run/Randomizer.h"
#include "run/Vehicle.h"

using engine::Mathf::Lerp;

// Each column adds up to 100, so an entry reads as a percentage: in column 5, rarity 3 comes up
// once in 100 draws. PickRarity uses the entries as repeat counts, so they must not be negative.
const int VehicleManager::kRarityOdds[4][10] = {
    {90, 85, 80, 75, 65, 60, 56, 54, 52, 50},
    {10, 15, 20, 25, 32, 34, 36, 36, 36, 36},
    {0, 0, 0, 0, 3, 5, 6, 7, 8, 9},
    {0, 0, 0, 0, 0, 1, 2, 3, 4, 5},
};

void VehicleManager::VisitFields(engine::FieldVisitor& v) {
    v.Field("allOstriches", allOstriches);
    v.Field("allBulls", allBulls);
    v.Field("allElephants", allElephants);
    v.Field("minVehicleDistance", minVehicleDistance);
    v.Field("maxVehicleDistance", maxVehicleDistance);
    v.Field("visualDistance", visualDistance);
    v.Field("forwardProbability", forwardProbability);
    v.Field("forcedJumpRotater", forcedJumpRotater);
    v.Field("damageParticles", damageParticles);
    v.Field("intersectionCheckerCircle", intersectionCheckerCircle);
    v.Field("intersectionCheckerRect", intersectionCheckerRect);
    v.Field("carSmoke", carSmoke);
    v.Field("vehicleImpact", vehicleImpact);
    v.Field("wtf", wtf);
    v.Field("speedLines", speedLines);
}

void VehicleManager::OnStart() {
    GameplayManager* run = GameplayManager::instance.Get();
    const bool tutorial = run && run->GetTutorialMode();
    // Setting the level to None before UpdateDensity runs makes the difficulty exactly 0, which
    // keeps SpawnVehicle(z, lane) from placing traffic.
    if (tutorial) ShouldShowVehicles(TrafficLevel::None);

    currentHorizontalBatch.clear();
    currentVehicles.clear();
    if (run) numLanes = run->GetNumLanes();
    currentForwardTransformZ = MarkerObject();
    engine::SceneObject* group = engine::SceneObject::Find("VehiclesGroup");
    if (!group) group = engine::SceneObject::Create("VehiclesGroup");
    vehiclesGroup = &group->transform();

    ComputeLaneCenters();
    // While this is false, InstantiateVehicle treats its next vehicle as the player's: it uses the
    // middle lane, draws from allBulls and mounts the player.
    isFirstVehicleSpawned = false;
    currentMounted.Reset();
    lastMounted.Reset();
    aboutToMount.Reset();
    GameController* app = GameController::instance;
    spawnTutorialFirstCar =
        app && app->tutorialManager && app->tutorialManager->GetTutorialStage() == TutorialStage::CollectCash;
    UpdateDensity();

    if (allBulls.empty()) {
        engine::DebugLog::Error(
            "VehicleManager: scene data error: the list 'allBulls' of vehicle templates is empty; "
            "no vehicle can be placed");
        return;
    }
    // Integer division picks the lane: 4 lanes give lane 2.
    engine::Transform* first = InstantiateVehicle(static_cast<float>(numLanes / 2), false);
    if (!first) return;
    if (Vehicle* vehicle = first->sceneObject().GetComponent<Vehicle>()) {
        if (tutorial) vehicle->InfiniteAngryMeter();
        else vehicle->IncreaseAngryMeter();
    }
    // Later rows are spaced from the front of this vehicle instead of from the marker object.
    if (engine::Transform* end = first->Find("EndPoint")) currentForwardTransformZ = end;
}

// Density is refreshed before the rows so that they use this frame's distances.
void VehicleManager::OnUpdate() {
    GameplayManager* run = GameplayManager::instance.Get();
    if (run && run->gamePaused) return;
    UpdateDensity();
    if (run && run->GetTutorialMode()) TutorialRows();
}

void VehicleManager::ComputeLaneCenters() {
    const float w = GameplayManager::instance ? GameplayManager::instance->GetLaneWidth() : 7.3f;
    laneCenters.assign(static_cast<std::size_t>(std::max(numLanes, 0)), 0.0f);
    // Centres are spread evenly around x = 0. With 4 lanes of 7.3 they are -10.95, -3.65, 3.65 and
    // 10.95.
    for (int i = 0; i < numLanes; ++i) laneCenters[i] = w * i + (w * 0.5f + w * (numLanes * -0.5f));
    if (GameplayManager::randomizer) GameplayManager::randomizer->SetLaneLineValues(laneCenters);
}

// Accepts fractional lanes and blends the two neighbouring centres: with the default width, lane
// 1.5 of 4 lies at x = 0. Lanes outside the road are clamped to the outermost one.
float VehicleManager::GetLaneCenter(float lane) const {
    if (laneCenters.empty()) return 0;
    const float last = static_cast<float>(numLanes - 1);
    lane = engine::Mathf::Clamp(lane, 0.0f, last);
    // The last lane has no right-hand neighbour, so interpolating there would read past the end of
    // laneCenters.
    if (lane == last) return laneCenters.back();
    const int low = static_cast<int>(std::floor(lane));
    return engine::Mathf::LerpUnclamped(laneCenters[low], laneCenters[low + 1], lane - low);
}

// The limits are the centres of the outer lanes, not the edges of the road.
engine::Vector2 VehicleManager::GetRoadMinMax() const {
    if (laneCenters.empty()) return {0, 0};
    return {laneCenters.front(), laneCenters.back()};
}

// Overwrites the scene values for forwardProbability and both distances. Dense traffic at run
// difficulty 0 gives 0.6, hence gaps of 17 to 25 and a moreCarsinX of 0.528; at 0 the gaps are 20
// to 40 and the probability is 0.
void VehicleManager::UpdateDensity() {
    const float d = GameplayManager::instance ? GameplayManager::instance->GetDifficulty() : 0;
    if (shouldShowVehicles == TrafficLevel::Dense) difficulty = Lerp(0.6f, 0.9f, d);
    else if (shouldShowVehicles == TrafficLevel::Light) difficulty = Lerp(0.2f, 0.3f, d);
    else if (shouldShowVehicles == TrafficLevel::None) difficulty = 0;
    forwardProbability = Lerp(0, 1, difficulty);
    minVehicleDistance = Lerp(20, 15, difficulty);
    maxVehicleDistance = Lerp(40, 15, difficulty);
    moreCarsinX = Lerp(0, 0.88f, difficulty);
}

void VehicleManager::ShouldShowVehicles(TrafficLevel level) {
    shouldShowVehicles = level;
    if (level == TrafficLevel::None) SetInstantiateFromVisualEnd();
}

// Finds the marker by name before creating one, so repeated calls reuse the same object.
// TutorialRows recognises it by this name.
engine::Transform* VehicleManager::MarkerObject() {
    engine::SceneObject* marker = engine::SceneObject::Find("CurrentForwardTransformZ");
    if (!marker) marker = engine::SceneObject::Create("CurrentForwardTransformZ");
    return &marker->transform();
}

// Leaves room for the largest gap: a row placed at most maxVehicleDistance beyond this point still
// starts at least 30 short of the visual distance. With the player at 0, a visual distance of 100
// and a maximum gap of 40, the result is 30.
float VehicleManager::VisualEndZ() const {
    const float p = GameplayManager::instance ? GameplayManager::instance->GetPlayerPositionZ() : 0;
    return p + visualDistance - 30 - maxVehicleDistance;
}

void VehicleManager::SetInstantiateFromVisualEnd() {
    engine::Transform* marker = MarkerObject();
    currentForwardTransformZ = marker;
    marker->SetPosition({0, 0, VisualEndZ()});
}

void VehicleManager::MountThisVehicle(engine::Transform* vehicle) {
    currentMounted = vehicle;
    aboutToMount.Reset();
    lastMounted.Reset();
    // The ID outlives the mount itself, so SetPlayerOnCarAgain can recreate the same kind of
    // vehicle later.
    if (vehicle)
        if (Vehicle* v = vehicle->sceneObject().GetComponent<Vehicle>()) mountedVehicleID = v->GetVehicleID();
}

void VehicleManager::Jump() {
    engine::Transform* ridden = currentMounted.Get();
    if (!ridden) return;
    if (Vehicle* v = ridden->sceneObject().GetComponent<Vehicle>()) v->UnMountVehicle();
    // Remembering the vehicle lets StopCurrentCar and DestroyTutorialFrontCars still find it while
    // nobody is mounted.
    lastMounted = ridden;
    currentMounted.Reset();
}

void VehicleManager::StartGoingTowardsVehicle() {
    // Fixes the target at take-off; later changes to availableToMount do not redirect the glide.
    aboutToMount = availableToMount.Get();
    if (engine::Transform* target = aboutToMount.Get())
        if (Vehicle* v = target->sceneObject().GetComponent<Vehicle>()) v->DisableTint();
}

engine::Transform* VehicleManager::GetAttachPointForMounting() const {
    engine::Transform* target = aboutToMount.Get();
    return target ? target->Find("AttachPoint") : nullptr;
}

DamageParticleManagerController* VehicleManager::SpawnDamageParticles(engine::Transform* parent) {
    if (damageParticles.empty() || !parent) return nullptr;
    engine::SceneObject* effect = engine::Instantiate(damageParticles, parent);
    if (!effect) return nullptr;
    effect->transform().SetLocalPosition(engine::Vector3::Zero());
    effect->transform().SetRotation(engine::Quaternion::Identity());
    return effect->GetComponent<DamageParticleManagerController>();
}

// Returns a separate list without dead references, so callers may destroy vehicles while walking
// through it.
std::vector<engine::Transform*> VehicleManager::CurrentVehicles() const {
    std::vector<engine::Transform*> live;
    for (const auto& ref : currentVehicles)
        if (engine::Transform* t = ref.Get()) live.push_back(t);
    return live;
}
