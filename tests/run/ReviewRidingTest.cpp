// Vehicle set-up order: a vehicle's own set-up runs before its first frame,
// after the traffic manager has placed it, made it capturable or mounted the
// player on it.
#include "RidingFixture.h"
#include "data/SportsCarInventory.h"
#include "platform/physics/Rigidbody.h"

namespace {

class VehicleSetUpOrder : public RidingFixture {
protected:
    // Every Kettle Van spawns capturable.
    void BuildWithCapturableVans() {
        BuildRiding(TutorialStage::PostTutorial, {"VehicleKettleVan"});
        SportsCarData& van = *InventoryManager::SportsCars()->GetCarForID(2);
        van.status = CarStatus::Unlocked;
        van.collectionCount = 0;
        van.collectionCountLimit = 5;
        van.capturabilityWeightages.assign(10, 1.0f);
    }
    Vehicle* SpawnAhead(float dz, int lane) {
        traffic->SpawnVehicle(run->GetPlayerPositionZ() + dz, lane);
        return VehicleOf(traffic->CurrentVehicles().back());
    }
};

TEST_F(VehicleSetUpOrder, ACarSpawnedCapturableComesUnderPhysicsOnceWithin200Metres) {
    BuildWithCapturableVans();
    Vehicle* near = SpawnAhead(60, 0);
    Vehicle* far = SpawnAhead(500, 1);
    ASSERT_TRUE(near->IsSportsCar());
    ASSERT_TRUE(far->IsSportsCar());
    auto* nearBody = near->sceneObject().GetComponent<engine::Rigidbody>();
    auto* farBody = far->sceneObject().GetComponent<engine::Rigidbody>();
    ASSERT_NE(nearBody, nullptr);
    ASSERT_NE(farBody, nullptr);
    ASSERT_TRUE(nearBody->isKinematic);
    Frames(110);  // under 2 s: the check has not looked yet
    EXPECT_TRUE(nearBody->isKinematic);
    Frames(20);
    EXPECT_FALSE(nearBody->isKinematic);
    EXPECT_TRUE(farBody->isKinematic);
}

TEST_F(VehicleSetUpOrder, PatienceRewardAddsToTheCaptureFlagSetAtPlacement) {
    BuildWithCapturableVans();
    SportsCarData& van = *InventoryManager::SportsCars()->GetCarForID(2);
    auto level = std::make_shared<CarCollectionUpgrade>();
    level->id = static_cast<int>(CarCollectionUpgradesIDs::Velmoor);
    level->reward = 5;
    van.upgrades = {level};
    van.currentLevel = 0;
    Vehicle* v = SpawnAhead(60, 0);
    ASSERT_TRUE(v->IsSportsCar());
    EXPECT_EQ(v->angryLimit, 150000);
    Frames(1);
    EXPECT_EQ(v->angryLimit, 150005);
}

}  // namespace
