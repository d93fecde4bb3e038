// VehicleManager: choosing and placing vehicles (ordinary runs, tutorial rows,
// the first vehicle and the remount).
#include <algorithm>
#include <cmath>
#include <string>

#include "data/InventoryManager.h"
#include "data/SportsCarInventory.h"
#include "menus/TutorialManager.h"
#include "platform/DebugLog.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Templates.h"
#include "run/GameController.h"
#include "run/GameplayManager.h"
#include "run/PoolManager.h"
#include "run/Vehicle.h"
#include "run/VehicleManager.h"
#include "run_screens/InGameTutorial.h"

namespace {
SportsCarDataPtr CarRecord(int id) {
    const auto& cars = InventoryManager::SportsCars();
    return cars ? cars->GetCarForID(id) : nullptr;
}

// Reads the component on the template itself, so a vehicle's ID is known before anything is
// placed.
const Vehicle* TemplateVehicle(const engine::TemplateRef& t) {
    if (t.empty()) return nullptr;
    return engine::Templates::Get(t.name).GetComponent<Vehicle>();
}

TutorialStage CurrentStage() {
    GameController* app = GameController::instance;
    // Without a tutorial manager the tutorial counts as complete, so the ordinary capture rules
    // apply.
    return app && app->tutorialManager ? app->tutorialManager->GetTutorialStage() : TutorialStage::TutorialComplete;
}

float PlayerZ() { return GameplayManager::instance ? GameplayManager::instance->GetPlayerPositionZ() : 0; }

// The list must not be empty, as the draw is used directly as an index.
template <class List> const engine::TemplateRef& RandomMember(const List& list) {
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}
}  // namespace

// Draws a rarity from a pool in which each rarity is repeated by its odds. If car 0 has 10
// weightages, 4300 m falls in column 4, giving 65 zeros, 32 ones and 3 twos.
int VehicleManager::PickRarity(float distance) const {
    const SportsCarDataPtr car0 = CarRecord(0);
    const int k = car0 ? static_cast<int>(car0->spawnWeightages.size()) : 0;
    int column = static_cast<int>(std::floor(distance / 1000));
    // Column count follows the weightages of car 0, with the table's last column as upper limit.
    // Without that record, column 0 is used at any distance.
    column = std::clamp(column, 0, std::max(k - 1, 0));
    column = std::min(column, 9);
    std::vector<int> pool;
    for (int r = 0; r < 4; ++r) pool.insert(pool.end(), static_cast<std::size_t>(kRarityOdds[r][column]), r);
    if (pool.empty()) return 0;
    return pool[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
}

std::vector<int> VehicleManager::WeightedVehicleIDs(int rarity, float distance) const {
    engine::DebugLog::Info("DEBUG: <color=lime>Rarity for spawning: " + std::to_string(rarity) + "</color>");
    std::vector<int> ids;
    for (const auto* list : {&allOstriches, &allBulls, &allElephants})
        for (const engine::TemplateRef& t : *list) {
            const Vehicle* v = TemplateVehicle(t);
            if (!v) continue;
            const SportsCarDataPtr car = CarRecord(v->vehicleID);
            if (!car || car->GetRarity() != rarity) continue;
            // Repeating the ID by its weight lets a plain uniform draw respect the weights: a
            // weight of 3 gives three entries, and zero or less gives none. The list may therefore
            // be empty.
            ids.insert(ids.end(), static_cast<std::size_t>(std::max(car->GetSpawnWheitageForDistance(distance), 0)),
                       v->vehicleID);
        }
    return ids;
}

// An unknown ID, including the -1 used for no choice, falls back to a random member of allBulls.
// If that list is empty too, the result is an empty template, which Place rejects.
engine::TemplateRef VehicleManager::GetVehicleForID(int id) const {
    for (const auto* list : {&allOstriches, &allBulls, &allElephants})
        for (const engine::TemplateRef& t : *list)
            if (const Vehicle* v = TemplateVehicle(t); v && v->vehicleID == id) return t;
    if (allBulls.empty()) return {};
    return RandomMember(allBulls);
}

// Factor for the capture chance: the reward of the active upgrade, or 1, which leaves the chance
// unchanged.
float VehicleManager::GtaMultiplier(const SportsCarData& car) const {
    if (!car.HasActiveUpgrade(CarCollectionUpgradesIDs::GTA)) return 1;
    for (const auto& upgrade : car.upgrades)
        if (upgrade && upgrade->id == static_cast<int>(CarCollectionUpgradesIDs::GTA)) return upgrade->reward;
    return 1;
}

// Chooses by the player's distance, not by z. When nothing is placed it still returns a usable
// speed and length, 25 and 8.5, so the caller has values to continue with.
std::pair<float, float> VehicleManager::SpawnVehicle(float z, int lane) {
    if (difficulty == 0) return {25.0f, 8.5f};
    const float d = PlayerZ();
    const int rarity = PickRarity(d);
    std::vector<int> ids = WeightedVehicleIDs(rarity, d);
    // A rarity may have no car with weight at this distance; rarity 0 is then tried before giving
    // up on a weighted choice.
    if (ids.empty()) ids = WeightedVehicleIDs(0, d);
    const int id =
        ids.empty() ? -1 : ids[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ids.size())))];
    const engine::TemplateRef chosen = GetVehicleForID(id);

    bool capturable = false;
    const float v = engine::Random::Value();
    // In the capture stage only car 0 can be capturable, with a 75 percent chance, and its
    // collection status is not consulted.
    if (CurrentStage() == TutorialStage::CaptureCar) {
        capturable = v < 0.75f && id == 0;
    } else if (const SportsCarDataPtr car = CarRecord(id)) {
        const float c = car->GetCapturabilityWheitageForDistance(d) * GtaMultiplier(*car);
        const bool open = car->status == CarStatus::Unlocked || car->status == CarStatus::Populated;
        // The random draw alone is not enough: the car must also be unlocked or populated and its
        // collection below the limit. A chance of 0.1 with a multiplier of 2 succeeds for draws
        // under 0.2.
        capturable = v < c && open && car->collectionCount < car->collectionCountLimit;
    }

    engine::Transform* placed = Place(chosen, static_cast<float>(lane), z);
    if (!placed) return {25.0f, 8.5f};
    Vehicle* vehicle = placed->sceneObject().GetComponent<Vehicle>();
    if (capturable && vehicle) vehicle->MakeCapturable(true);
    engine::Transform* start = placed->Find("StartPoint");
    engine::Transform* end = placed->Find("EndPoint");
    // Length is the local distance between the two end markers, or 0 when either is absent.
    const float length = (start && end) ? end->localPosition().z - start->localPosition().z : 0;
    return {vehicle ? vehicle->GetNormalSpeed() : 25.0f, length};
}

// Common last step for placing a vehicle: it takes one from the pool or instantiates it, positions
// it, tells it its lane and records it in currentVehicles, where the removal and search methods
// look.
engine::Transform* VehicleManager::Place(const engine::TemplateRef& vehicleTemplate, float lane, float z,
                                         bool rearAtZ) {
    if (vehicleTemplate.empty()) return nullptr;
    engine::SceneObject* object = GameplayManager::poolManager.Get()
                                      ? GameplayManager::poolManager->SpawnVehicle(vehicleTemplate)
                                      : engine::Instantiate(vehicleTemplate);
    if (!object) return nullptr;
    // Parenting comes before the position is set, because that position is local to the vehicles
    // group.
    object->transform().SetParent(vehiclesGroup.Get(), false);
    engine::Transform& t = object->transform();
    engine::Transform* start = t.Find("StartPoint");
    const float centre = GetLaneCenter(lane);
    // Moves the origin so that the rear, not the origin, lands on z. With StartPoint at local z
    // -4, a request for 100 puts the origin at 104.
    t.SetLocalPosition({centre, 0, z - (rearAtZ && start ? start->localPosition().z : 0)});
    if (Vehicle* vehicle = object->GetComponent<Vehicle>()) {
        vehicle->SetLane(lane, centre);
        vehicle->SetX();
    }
    currentVehicles.emplace_back(&t);
    return &t;
}

// Picks distinct lanes for one row. A requested tutorial car gets a row to itself.
std::vector<int> VehicleManager::RowLanes() {
    int n = 1;
    if (!spawnTutorialCar) {
        const float r = engine::Random::Range(0.0f, moreCarsinX);
        // moreCarsinX caps the draw and so the row size: at 0.528 a row has one or two vehicles,
        // and four need a draw of at least 0.7.
        n = r < 0.35f ? 1 : r < 0.55f ? 2 : r < 0.7f ? 3 : 4;
    }
    std::vector<int> free;
    for (int i = 0; i < numLanes; ++i) free.push_back(i);
    std::vector<int> lanes;
    for (int i = 0; i < n && !free.empty(); ++i) {
        const int k = engine::Random::Range(0, static_cast<int>(free.size()));
        lanes.push_back(free[static_cast<std::size_t>(k)]);
        // Removing the drawn lane prevents duplicates and makes the loop end early when the road
        // has fewer lanes than n.
        free.erase(free.begin() + k);
    }
    return lanes;
}

// A row may be skipped by chance. The marker then stays where it is, but a new gap is still drawn,
// so the next attempt tries another distance from the same point.
void VehicleManager::SpawnVehicle() {
    if (engine::Random::Value() < forwardProbability || spawnTutorialCar) {
        const std::vector<int> lanes = RowLanes();
        // The batch must start empty, or lanes used by an earlier placement would block this row.
        currentHorizontalBatch.clear();
        engine::Transform* last = nullptr;
        for (int lane : lanes)
            if (engine::Transform* placed = InstantiateVehicle(static_cast<float>(lane), false)) last = placed;
        currentHorizontalBatch.clear();
        // Spacing continues from the front of the last vehicle that was really placed; if none
        // was, the old reference stays.
        if (last)
            if (engine::Transform* end = last->Find("EndPoint")) currentForwardTransformZ = end;
    }
    currentForwardOffsetZ = engine::Random::Range(minVehicleDistance, maxVehicleDistance);
}

void VehicleManager::TutorialRows() {
    const float p = PlayerZ();
    // The reference goes dead when the vehicle it belonged to is removed, so spacing restarts from
    // the marker object.
    if (!currentForwardTransformZ) {
        currentForwardTransformZ = MarkerObject();
        currentForwardTransformZ->SetPosition({0, 0, VisualEndZ()});
    }
    // Fills the road up to the visual distance: with the player at 200 and a distance of 100, it
    // stops once the next row would start at 300 or beyond. Skipped rows make no headway, so the
    // count keeps the loop finite.
    for (int i = 0; i < 1001; ++i) {
        engine::Transform* marker = currentForwardTransformZ.Get();
        if (!marker || marker->position().z + currentForwardOffsetZ >= p + visualDistance) break;
        SpawnVehicle();
    }
    // While no vehicle's front serves as reference, the marker object is moved along with the
    // player. The name check keeps a vehicle's EndPoint from being moved.
    if (engine::Transform* marker = currentForwardTransformZ.Get();
        marker && marker->sceneObject().name() == "CurrentForwardTransformZ")
        marker->SetPosition({0, 0, VisualEndZ()});
}

// Settles template and lane, then places the vehicle one gap beyond the forward reference. Later
// template choices override earlier ones; if none applies, chosen stays empty and Place returns
// nullptr.
engine::Transform* VehicleManager::InstantiateVehicle(float lane, bool makeCapturable) {
    GameplayManager* run = GameplayManager::instance.Get();
    engine::TemplateRef chosen;
    if (!isFirstVehicleSpawned) {
        lane = static_cast<float>(numLanes / 2);
        if (!allBulls.empty()) chosen = RandomMember(allBulls);
    }
    if (spawnTutorialFirstCar) chosen = GetVehicleForID(8);

    const bool sportsLaneClear = run && run->GetIsSportsCarLaneClear();
    // This redraw can yield lane 2, so it has to come before the centre lane check below.
    if (lane == 3 && !sportsLaneClear) lane = static_cast<float>(engine::Random::Range(0, 3));
    // The first vehicle is exempt, since it must start in the middle lane. Others move to lane 3
    // on a coin toss if that is clear, otherwise to lane 0 or 1.
    if (lane == 2 && isFirstVehicleSpawned && !(run && run->GetIsCenterLaneClear())) {
        if (engine::Random::Value() > 0.5f && sportsLaneClear) lane = 3;
        else lane = static_cast<float>(engine::Random::Range(0, 2));
    }
    const int laneIndex = static_cast<int>(lane);
    // RowLanes gives distinct lanes, but the redraws above can make two coincide. The second
    // vehicle is dropped, leaving the row one shorter.
    if (std::find(currentHorizontalBatch.begin(), currentHorizontalBatch.end(), laneIndex) !=
        currentHorizontalBatch.end())
        return nullptr;
    currentHorizontalBatch.push_back(laneIndex);

    // The request is cleared only after a successful placement, so a failed attempt leaves it
    // pending for the next row.
    const bool tutorialCar = spawnTutorialCar;
    if (tutorialCar) {
        const std::vector<engine::TemplateRef>* pools[3] = {&allOstriches, &allBulls, &allElephants};
        if (tutorialCarType >= 0 && tutorialCarType <= 2 && !pools[tutorialCarType]->empty())
            chosen = RandomMember(*pools[tutorialCarType]);
        else if (tutorialCarType == 3) chosen = GetVehicleForID(0);
        if (GameplayManager::inGameTutorial)
            lane = static_cast<float>(GameplayManager::inGameTutorial->GetFrontCarLane());
    }
    const float rearZ = (currentForwardTransformZ ? currentForwardTransformZ->position().z : 0) + currentForwardOffsetZ;
    engine::Transform* placed = Place(chosen, lane, rearZ);
    if (!placed) return nullptr;
    Vehicle* vehicle = placed->sceneObject().GetComponent<Vehicle>();
    if (tutorialCar) {
        if (vehicle) {
            vehicle->DisableSwitching();
            vehicle->SetTutorialFrontCar();
            if (tutorialCarType == 3) vehicle->MakeCapturable(true);
        }
        tutorialCarInFront = placed;
        spawnTutorialCar = false;
    }
    if (!isFirstVehicleSpawned) {
        if (run) run->MountPlayerOnVehicle(placed, false);
        // Set only once a vehicle exists; after a failed placement the next call still counts as
        // the first and seats the player.
        isFirstVehicleSpawned = true;
    }
    if (makeCapturable && vehicle) vehicle->MakeCapturable(true);
    return placed;
}

// Replaces the ridden vehicle with a fresh one of the last mounted ID and seats the player on it.
// If placing fails, the player is left unmounted.
void VehicleManager::SetPlayerOnCarAgain(bool, bool sportsCarChase) {
    if (engine::Transform* ridden = currentMounted.Get()) {
        // Unmounting precedes destruction, and the references are cleared before the new mount
        // sets them again.
        if (Vehicle* v = ridden->sceneObject().GetComponent<Vehicle>()) v->UnMountVehicle();
        DestroyVehicle(ridden);
        currentMounted.Reset();
        lastMounted.Reset();
    }
    // The vehicle's origin, not its rear, is put at the player's z, so it appears at the player's
    // position. A mountedVehicleID of -1 matches no choice made so far and normally ends in a
    // random bull template.
    engine::Transform* placed = Place(GetVehicleForID(mountedVehicleID), 2, PlayerZ(), false);
    if (!placed) return;
    Vehicle* vehicle = placed->sceneObject().GetComponent<Vehicle>();
    if (vehicle && sportsCarChase) vehicle->MakeCapturable(true);
    if (GameplayManager::instance) GameplayManager::instance->MountPlayerOnVehicle(placed, false);
    if (vehicle) vehicle->IncreaseAngryMeter();
}
