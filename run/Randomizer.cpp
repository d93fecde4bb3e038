/*
 * Fills the road ahead of the player with cash and supplies the placement rules for obstacles.
 * Frontiers, one z for cash and one per lane for obstacles, mark how far the road is already
 * filled; they move on as things are placed, and generation stops once they reach the visual
 * distance. SetUp must run before the frontiers and lane centres are used, so OnUpdate calls it if
 * OnStart has not. Tutorial mode, a running chase and the closing roadblock each hold back part of
 * the spawning.
 */
#include "run/Randomizer.h"

#include <algorithm>
#include <cmath>

#include "data/CashDropValues.h"
#include "data/GameItemsCatalogue.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/scene/Instantiate.h"
#include "run/GameplayManager.h"
#include "run/RandomizerObject.h"
#include "run/VehicleManager.h"

namespace {
engine::Transform* GroupNamed(const char* name) {
    engine::SceneObject* object = engine::SceneObject::Find(name);
    return object ? &object->transform() : nullptr;
}
}  // namespace

void Randomizer::VisitFields(engine::FieldVisitor& v) {
    v.Field("nitro", nitro);
    v.Field("obstacles", obstacles);
    v.Field("coins", coins);
    v.Field("mysteryBoxCommon", mysteryBoxCommon);
    v.Field("mysteryBoxEpic", mysteryBoxEpic);
    v.Field("mysteryBoxRare", mysteryBoxRare);
    v.Field("forwardProbability", forwardProbability);
    v.Field("distanceBetweenCoins", distanceBetweenCoins);
    v.Field("visualDistance", visualDistance);
    v.Field("minDistanceBetweenObstacles", minDistanceBetweenObstacles);
    v.Field("maxDistanceBetweenObstacles", maxDistanceBetweenObstacles);
    v.Field("blockades", blockades);
    v.Field("frontSlidingCopCar", frontSlidingCopCar);
    v.Field("spikesL", spikesL);
    v.Field("spikesR", spikesR);
    v.Field("mysteryBoxMinDistance", mysteryBoxMinDistance);
    v.Field("mysteryBoxMaxDistance", mysteryBoxMaxDistance);
    v.Field("copChaseStartingBarrier", copChaseStartingBarrier);
    v.Field("averagePlayerSpeed", averagePlayerSpeed);
    v.Field("offsetBetweenVehicleAndObstacle", offsetBetweenVehicleAndObstacle);
    v.Field("cashPile", cashPile);
    v.Field("cashBag", cashBag);
    v.Field("cashPileMinDistance", cashPileMinDistance);
    v.Field("cashPileMaxDistance", cashPileMaxDistance);
    v.Field("cashBagMinDistance", cashBagMinDistance);
    v.Field("cashBagMaxDistance", cashBagMaxDistance);
}

void Randomizer::OnStart() { SetUp(); }

void Randomizer::SetUp() {
    // Reached from both OnStart and OnUpdate; the flag keeps a second call from resetting the
    // frontiers and drawing the distances again.
    if (setUp) return;
    setUp = true;
    currentObstaclesForwardZ.assign(kLanes, 100);
    noObstacleLogged.assign(kLanes, false);
    cashNumber = 2;
    cashGroup = GroupNamed("CashGroup");
    obstaclesGroup = GroupNamed("ObstaclesGroup");
    copVehiclesGroup = GroupNamed("CopVehiclesGroup");
    GameplayManager* run = GameplayManager::instance.Get();
    if (run && run->GetTutorialMode()) {
        // Puts these pick-ups far beyond the start of the tutorial road.
        mysteryBoxDistance = cashPileDistance = cashBagDistance = 100000;
        cashGenerationEnabled = false;
    } else {
        mysteryBoxDistance = engine::Random::Range(mysteryBoxMinDistance, mysteryBoxMaxDistance);
        cashPileDistance = engine::Random::Range(cashPileMinDistance, cashPileMaxDistance);
        cashBagDistance = engine::Random::Range(cashBagMinDistance, cashBagMaxDistance);
    }
    EnsureLanes();
}

// Called before lane arrays are indexed, since they may be shorter than kLanes. Existing entries
// are kept and only the missing ones are added.
void Randomizer::EnsureLanes() {
    if (static_cast<int>(currentObstaclesForwardZ.size()) < kLanes) currentObstaclesForwardZ.resize(kLanes, 100);
    if (static_cast<int>(noObstacleLogged.size()) < kLanes) noObstacleLogged.resize(kLanes, false);
    if (static_cast<int>(laneCenters.size()) >= kLanes) return;
    // Without the traffic manager's centres the run's lane geometry applies.
    GameplayManager* run = GameplayManager::instance.Get();
    const float width = run ? run->GetLaneWidth() : 7.3f;
    laneCenters.resize(kLanes);
    // Centres lie symmetrically around x = 0: four lanes 7.3 wide would give -10.95, -3.65, 3.65
    // and 10.95.
    for (int i = 0; i < kLanes; ++i) laneCenters[i] = width * (static_cast<float>(i) + 0.5f - kLanes / 2.0f);
}

void Randomizer::OnUpdate() {
    if (!setUp) SetUp();
    EnsureLanes();
    SetDifficulty();
    GenerateCashTillVisualEnd();
    GenerateObstaclesTillVisualEnd();
}

float Randomizer::PlayerZ() const {
    return GameplayManager::instance ? GameplayManager::instance->GetPlayerPositionZ() : 0;
}

float Randomizer::LaneCenter(int lane) const {
    if (laneCenters.empty()) return 0;
    return laneCenters[std::clamp(lane, 0, static_cast<int>(laneCenters.size()) - 1)];
}

bool Randomizer::ChaseRunning() const {
    return GameplayManager::instance && GameplayManager::instance->GetIsCopChaseRunning();
}

float Randomizer::ChaseEndingBarrierDistance() const {
    const GameplayManager* run = GameplayManager::instance.Get();
    return run ? run->GetCopChaseEndingBarrierDistanceValue() : GameplayManager::kNoChaseEndingBarrier;
}

void Randomizer::SpawnSpikes() {
    EnsureLanes();
    // Lane 0's frontier stands for the whole road. With the ending barrier at 1000, a request at
    // 949 is accepted and one at 950 is dropped, not postponed.
    if (currentObstaclesForwardZ[0] < ChaseEndingBarrierDistance() - 50) spawnSpikes = true;
}

void Randomizer::SpawnFrontSlidingCopCar() {
    EnsureLanes();
    if (currentObstaclesForwardZ[0] < ChaseEndingBarrierDistance() - 50) spawnFrontSlidingCopCar = true;
}

// Moves every lane's frontier to the edge of sight, so that nothing new appears in the stretch the
// player already sees.
void Randomizer::SetInstantiateFromVisualEnd() {
    EnsureLanes();
    const float z = PlayerZ() + visualDistance;
    for (float& frontier : currentObstaclesForwardZ) frontier = z;
}

void Randomizer::GenerateCashTillVisualEnd() {
    if (!cashGenerationEnabled) {
        // Keeps the frontier moving with the player, so cash resumes 150 ahead when generation is
        // switched on rather than filling the road already driven.
        currentCashForwardZ = PlayerZ() + 150;
        return;
    }
    cashNumber = 2;
    // The cap of 101 packs bounds the work of one frame even if the frontier hardly advances.
    for (int i = 0; i < 101 && currentCashForwardZ < PlayerZ() + visualDistance; ++i) SpawnCash();
}

// Lays one pack of n coins in a row that may weave between lanes. After every fourth coin there is
// an even chance of a lane change: the next coin sits midway between the two lanes and the one
// after it on the new centre. Going from -3.65 to 3.65, the coins lie at -3.65, 0 and 3.65.
void Randomizer::SpawnCash() {
    EnsureLanes();
    GameplayManager* run = GameplayManager::instance.Get();
    const bool tutorial = run && run->GetTutorialMode();
    const bool chase = ChaseRunning();
    const int n = engine::Random::Range(coinsMinNumber, coinsMaxNumber);
    int lane = engine::Random::Range(0, kLanes);
    float x = LaneCenter(lane);
    bool changedLane = false;
    bool changePending = false;
    int counter = 0;
    for (int i = 0; i < n; ++i) {
        if (changedLane) {
            x = LaneCenter(lane);
            changedLane = false;
        }
        if (changePending) {
            // An outer lane can only turn inwards; an inner one goes left or right at random.
            if (lane == 0) lane = 1;
            else if (lane == kLanes - 1) lane = kLanes - 2;
            else lane += engine::Random::Range(0, 2) * 2 - 1;
            x = (x + LaneCenter(lane)) / 2;
            changePending = false;
            changedLane = true;
        }
        // During a chase no coin is placed but the frontier still advances, so the skipped stretch
        // stays empty afterwards.
        if (!tutorial && !chase) Place(coins, x, currentCashForwardZ, cashGroup.Get());
        currentCashForwardZ += distanceBetweenCoins;
        if (++counter == 4) {
            counter = 0;
            if (engine::Random::Value() > 0.5f && !tutorial) changePending = true;
        }
    }
    if (!tutorial) currentCashForwardZ += engine::Random::Range(minDistanceBetweenPacks, maxDistanceBetweenPacks);
}

// Estimates how far past its starting point a vehicle gets before the player catches it, less a
// share for the offset. With p 50, counted 25, offset 10 and length + z 100 ahead of the player,
// the gap is (500 - 2500) / (25 - 50) = 80.
float Randomizer::GetNoSpawnDistance(float v, float length, float z) const {
    const float speed = GameplayManager::instance ? GameplayManager::instance->GetGameSpeed() : 1;
    const float p = averagePlayerSpeed * speed;
    if (p <= 0) return 0;
    // The cap on the vehicle's speed limits how close the divisor can come to zero when the
    // vehicle is nearly as fast as the player or faster.
    const float counted = std::min(v, kGapSpeedShare * p);
    const float gap = (p * offsetBetweenVehicleAndObstacle - (length + z - PlayerZ()) * counted) / (counted - p);
    return std::max(0.0f, gap);
}

// Picks evenly among the single-lane, centred obstacles allowed in this lane. Index -1 means none
// fits, and callers must test for it before indexing.
std::pair<int, int> Randomizer::GetRandomObstacle(int lane) {
    std::vector<int> candidates;
    for (int i = 0; i < static_cast<int>(obstacles.size()); ++i) {
        if (obstacles[i].empty()) continue;
        const RandomizerObject& rules = RandomizerObject::RulesOf(obstacles[i]);
        if (rules.IsLaneAvailable(lane) && rules.laneCenterObstacle && rules.numLanesCovered == 1)
            candidates.push_back(i);
    }
    if (candidates.empty()) return {-1, lane};
    return {candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))], lane};
}

// The odds are cumulative limits, tested from the rarest up. With z 5 and y 25, a roll of 5 gives
// 3, 20 gives 2 and 26 gives 1.
int Randomizer::MysteryBoxRarityFor(int r, const engine::Vector3& odds) {
    if (static_cast<float>(r) <= odds.z) return 3;
    if (static_cast<float>(r) <= odds.y) return 2;
    return 1;
}

void Randomizer::IncreaseCurrentObstaclesForwardZ(const std::vector<int>& lanes, float start) {
    if (lanes.empty()) return;
    const int lo = *std::min_element(lanes.begin(), lanes.end());
    const int hi = *std::max_element(lanes.begin(), lanes.end());
    auto stagger = [&](int neighbour) {
        if (neighbour < 0 || neighbour >= kLanes || laneDone[neighbour]) return;
        const float c = static_cast<float>(engine::Random::Range(30, 50));
        float& n = currentObstaclesForwardZ[neighbour];
        // Pushes an adjacent lane on only when its frontier is within 25 of the start, so
        // obstacles side by side do not close the road. With start 100 and c 40, a neighbour at
        // 110 moves to 140, while one at 130 stays.
        if (n < start + c && std::fabs(start - n) < 25) n = start + c;
    };
    stagger(lo - 1);
    stagger(hi + 1);
}

// Outside a capture only ordinary obstacles pass. During one, everything passes until the
// roadblock exists; then a stretch around it stays clear. With the roadblock at 1000 and a visual
// distance of 100, z from 950 to 1150 is refused.
bool Randomizer::AllowCopChaseObstacleAtDistance(float z, bool chaseElement) const {
    GameplayManager* run = GameplayManager::instance.Get();
    if (!run || !run->GetIsCarCaptureInProgress()) return !chaseElement;
    engine::Transform* roadblock = copChaseBarrierTransform.Get();
    if (!roadblock) return true;
    const float rz = roadblock->position().z;
    if (z < rz - 50) return true;
    return z > rz + 1.5f * visualDistance;
}

engine::SceneObject* Randomizer::Place(const engine::TemplateRef& placeable, float x, float z,
                                       engine::Transform* parent) {
    // An unset template is a normal case and yields null, so callers that use the result must
    // check it.
    if (placeable.empty()) return nullptr;
    return engine::Instantiate(placeable, {x, 0, z}, engine::Quaternion::Identity(), parent);
}

std::pair<float, float> Randomizer::SpawnTrafficVehicle(float z, int lane) {
    if (VehicleManager* traffic = GameplayManager::vehicleManager.Get()) return traffic->SpawnVehicle(z, lane);
    // Without a traffic manager no vehicle is made, yet the caller still gets numbers to calculate
    // with.
    return {25, 8.5f};
}
