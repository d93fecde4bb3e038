#pragma once
// The road generator, on the scene object "Randomizer": keeps the four lanes
// ahead of the player filled up to `visualDistance`. One cash frontier for
// coin packs and one frontier per lane; a lane call lays a traffic vehicle
// (through the traffic manager), the gap behind it, a run of obstacles or of
// one special element (roadblock, police elements, spikes, nitro, mystery
// box, cash bag or pile) and staggers the neighbouring lanes. Objects go
// under "CashGroup", "ObstaclesGroup" and "CopVehiclesGroup" (mystery boxes,
// bags and piles without a parent) and are removed by the rear clean-up.
// Runs every frame, paused or not. Main loop only; the switch and request
// operations may be called from any callback of the frame loop.
#include <array>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/FieldVisitor.h"
#include "platform/Ref.h"
#include "platform/Vector3.h"

class RandomizerObject;

class Randomizer : public engine::Component {
public:
    static constexpr int kLanes = 4;
    // The share of the player's speed above which the gap formula counts a
    // vehicle as that fast (a vehicle as fast as the player is never caught).
    static constexpr float kGapSpeedShare = 0.75f;

    // Scene values.
    engine::TemplateRef nitro;
    std::vector<engine::TemplateRef> obstacles;
    engine::TemplateRef coins;
    engine::TemplateRef mysteryBoxCommon;
    engine::TemplateRef mysteryBoxEpic;
    engine::TemplateRef mysteryBoxRare;
    float forwardProbability = 0.5f;
    float distanceBetweenCoins = 20;
    float visualDistance = 150;
    float minDistanceBetweenObstacles = 30;
    float maxDistanceBetweenObstacles = 50;
    std::vector<engine::TemplateRef> blockades;
    engine::TemplateRef frontSlidingCopCar;
    engine::TemplateRef spikesL;
    engine::TemplateRef spikesR;
    float mysteryBoxMinDistance = 1000;
    float mysteryBoxMaxDistance = 3200;
    engine::TemplateRef copChaseStartingBarrier;
    float averagePlayerSpeed = 40;
    float offsetBetweenVehicleAndObstacle = -5;
    engine::TemplateRef cashPile;
    engine::TemplateRef cashBag;
    float cashPileMinDistance = 250;
    float cashPileMaxDistance = 800;
    float cashBagMinDistance = 500;
    float cashBagMaxDistance = 1600;

    // Run state.
    float minDistanceBetweenPacks = 50;
    float maxDistanceBetweenPacks = 150;
    float currentCashForwardZ = 100;
    std::vector<float> currentObstaclesForwardZ;
    std::vector<float> laneCenters;
    int coinsMinNumber = 5;
    int coinsMaxNumber = 15;
    bool spawnBlockade = false;
    bool spawnFrontSlidingCopCar = false;
    bool spawnSpikes = false;
    bool spawnMysteryBox = false;
    float mysteryBoxDistance = 0;
    engine::Ref<engine::Transform> cashGroup;
    engine::Ref<engine::Transform> obstaclesGroup;
    engine::Ref<engine::Transform> copVehiclesGroup;
    float nitroSpawnDistance = 100000;
    bool spawnNitro = false;
    bool shouldObstaclesCome = false;
    bool spawnCopChaseStartingBarrier = false;
    engine::Ref<engine::Transform> copChaseBarrierTransform;
    int cashNumber = 1;
    bool cashGenerationEnabled = true;
    bool spawnCashPile = false;
    float cashPileDistance = 0;
    bool spawnCashBag = false;
    float cashBagDistance = 0;
    std::array<bool, kLanes> laneDone{};

    void VisitFields(engine::FieldVisitor& v) override;

    // Operations of the other run components.
    void SetLaneLineValues(const std::vector<float>& centers) { laneCenters = centers; }
    void ShouldObstaclesCome(bool value) { shouldObstaclesCome = value; }
    void InstantiateCopChaseStartingBlockade() { spawnCopChaseStartingBarrier = true; }
    void SpawnBlockade() { spawnBlockade = true; }
    void SpawnSpikes();
    void SpawnFrontSlidingCopCar();
    void SetCashGeneration(bool shouldEnable) { cashGenerationEnabled = shouldEnable; }
    int GetCashNumber() const { return cashNumber; }
    void SetInstantiateFromVisualEnd();

    // The frame's work, also called by tests.
    void SetDifficulty() { forwardProbability = 1; }
    void GenerateCashTillVisualEnd();
    void SpawnCash();
    void GenerateObstaclesTillVisualEnd();
    std::vector<int> SpawnObstacles(int lane);

    // The gap behind a vehicle of speed v and length L whose rear is at z; never negative.
    float GetNoSpawnDistance(float v, float length, float z) const;
    // [template index, lane]; index -1 when no template qualifies for the lane.
    std::pair<int, int> GetRandomObstacle(int lane);
    void IncreaseCurrentObstaclesForwardZ(const std::vector<int>& lanes, float start);
    bool AllowCopChaseObstacleAtDistance(float z, bool chaseElement) const;
    // The rarity of a road mystery box for a draw r in 0..100 and the odds
    // (common, epic, rare) in percent: 3 when r <= rare, else 2 when r <= epic, else 1.
    static int MysteryBoxRarityFor(int r, const engine::Vector3& odds);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void SetUp();
    void EnsureLanes();
    float PlayerZ() const;
    float LaneCenter(int lane) const;
    bool ChaseRunning() const;
    bool AnySpecialFlag() const;
    void AdjustCurrentForwardZWhenSpawningNonObstacles();
    void RunDueChecks();
    const RandomizerObject& RulesForRun(float u, engine::TemplateRef& chosenBlockade, int obstacleIndex) const;
    // One element of a run at the lane's frontier; returns the last object it created.
    engine::SceneObject* PlaceStep(int lane, float u, const engine::TemplateRef& chosenBlockade, int obstacleIndex,
                                   const RandomizerObject& rules, bool placeObstacles);
    engine::SceneObject* PlaceMysteryBox();
    engine::SceneObject* PlaceCopChaseStartingBarrier(float z);
    void ClearFirstRequestFlag();
    engine::SceneObject* Place(const engine::TemplateRef& placeable, float x, float z, engine::Transform* parent);
    std::pair<float, float> SpawnTrafficVehicle(float z, int lane);
    float ChaseEndingBarrierDistance() const;

    bool setUp = false;
    std::vector<bool> noObstacleLogged;
};
