#pragma once
// The traffic manager of a run, on the scene object "VehicleManager": lane
// geometry, the creation of every traffic vehicle (one at a time for the road
// generator, rows ahead of the player in the first-run tutorial), the first
// vehicle of the run with the player on it, the ridden / last ridden /
// targeted / glided-onto bookkeeping, the landing target under the ring, the
// removal of vehicles and the effect templates vehicles make. Vehicles live
// under "VehiclesGroup". Main loop only; any operation may be called from a
// callback of the frame loop.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/FieldVisitor.h"
#include "platform/Ref.h"
#include "platform/Vector2.h"
#include "run/TrafficLevel.h"

namespace engine {
class Transform;
class SceneObject;
}  // namespace engine
class Vehicle;
class SportsCarData;
class DamageParticleManagerController;

class VehicleManager : public engine::Component {
public:
    // Scene values.
    std::vector<engine::TemplateRef> allOstriches;
    std::vector<engine::TemplateRef> allBulls;
    std::vector<engine::TemplateRef> allElephants;
    float minVehicleDistance = 30;
    float maxVehicleDistance = 50;
    float visualDistance = 100;
    float forwardProbability = 0.5f;
    engine::TemplateRef forcedJumpRotater;
    engine::TemplateRef damageParticles;
    engine::ObjectRef<engine::Transform> intersectionCheckerCircle;
    engine::ObjectRef<engine::Transform> intersectionCheckerRect;
    engine::TemplateRef carSmoke;
    engine::TemplateRef vehicleImpact;
    engine::TemplateRef wtf;
    engine::TemplateRef speedLines;

    // Run state.
    std::vector<float> laneCenters;
    engine::Ref<engine::Transform> currentForwardTransformZ;
    float currentForwardOffsetZ = 10;
    engine::Ref<engine::Transform> vehiclesGroup;
    std::vector<engine::Ref<engine::Transform>> currentVehicles;
    bool isFirstVehicleSpawned = false;
    int mountedVehicleID = -1;
    engine::Ref<engine::Transform> currentMounted;
    engine::Ref<engine::Transform> lastMounted;
    engine::Ref<engine::Transform> aboutToMount;
    engine::Ref<engine::Transform> availableToMount;
    float difficulty = 0;
    std::vector<int> currentHorizontalBatch;
    TrafficLevel shouldShowVehicles = TrafficLevel::Dense;
    int numLanes = 4;
    float moreCarsinX = 0;
    bool spawnTutorialFirstCar = false;
    bool spawnTutorialCar = false;
    engine::Ref<engine::Transform> tutorialCarInFront;
    int tutorialCarType = 0;

    // The rarity odds by 1000 m column (rows: rarity 0 to 3).
    static const int kRarityOdds[4][10];

    void VisitFields(engine::FieldVisitor& v) override;

    // Lane geometry and effects.
    float GetLaneCenter(float lane) const;
    engine::Vector2 GetRoadMinMax() const;
    int GetNumLanes() const { return numLanes; }
    DamageParticleManagerController* SpawnDamageParticles(engine::Transform* parent);
    const engine::TemplateRef& GetWTF() const { return wtf; }
    const engine::TemplateRef& GetForcedJumpRotater() const { return forcedJumpRotater; }
    const engine::TemplateRef& GetCarSmoke() const { return carSmoke; }
    const engine::TemplateRef& GetSpeedLines() const { return speedLines; }
    const engine::TemplateRef& GetVehicleImpact() const { return vehicleImpact; }

    // Spawning (VehicleManagerSpawn.cpp).
    // One vehicle of an ordinary run with its rear end at z: (speed, length).
    std::pair<float, float> SpawnVehicle(float z, int lane);
    // One tutorial row attempt.
    void SpawnVehicle();
    void ShouldShowVehicles(TrafficLevel level);
    void SetInstantiateFromVisualEnd();
    void SetTutorialCarType(int type) { tutorialCarType = type; }
    void SpawnTutorialCar() { spawnTutorialCar = true; }
    engine::Transform* GetTutorialCarInFront() const { return tutorialCarInFront.Get(); }
    void SetPlayerOnCarAgain(bool headstart, bool sportsCarChase);
    engine::Transform* InstantiateVehicle(float lane, bool makeCapturable);
    int PickRarity(float distance) const;
    std::vector<int> WeightedVehicleIDs(int rarity, float distance) const;
    engine::TemplateRef GetVehicleForID(int id) const;
    engine::SceneObject* GetSpawnedSportsCar() const { return nullptr; }

    // Mount bookkeeping.
    engine::Transform* GetMountedVehicle() const { return currentMounted.Get(); }
    engine::Transform* GetLastMounted() const { return lastMounted.Get(); }
    void MountThisVehicle(engine::Transform* vehicle);
    void Jump();
    void StartGoingTowardsVehicle();
    engine::Transform* GetAttachPointForMounting() const;
    engine::Transform* GetVehicleToMount() const { return aboutToMount.Get(); }
    bool IsVehicleAvailableToMount() const { return availableToMount.Get() != nullptr; }
    // Landing target under the ring (VehicleManagerTargeting.cpp).
    void CheckForVehicleToMount();
    bool CheckVehicleLassoIntersection(engine::Transform* vehicle, engine::Transform* lasso);

    // Removal and capture support (VehicleManagerRemoval.cpp).
    void DestroyVehicle(engine::Transform* vehicle);
    void DestroyAllVehiclesInVicinity(bool destroyMounted);
    void DestroyTutorialFrontCars();
    void SetAllOtherCarsUncapturable();
    void StopCurrentCar();
    bool NearbyCarAvailableToMount(bool immediate, bool onlyCheckCapturableCars) const;

    std::vector<engine::Transform*> CurrentVehicles() const;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void ComputeLaneCenters();
    void UpdateDensity();
    void TutorialRows();
    float VisualEndZ() const;
    engine::Transform* MarkerObject();
    engine::Transform* Place(const engine::TemplateRef& vehicleTemplate, float lane, float z, bool rearAtZ = true);
    std::vector<int> RowLanes();
    float GtaMultiplier(const SportsCarData& car) const;
    engine::Transform* CheckerObject(engine::ObjectRef<engine::Transform>& field, const char* name);
};
