// The road with the real traffic manager and vehicles: the head-start carries
// the ridden vehicle to its distance, and the generator's lanes fill with
// traffic ahead and lose it behind.
#include <algorithm>

#include "RidingFixture.h"
#include "data/ConsumablesManager.h"
#include "data/InventoryManager.h"
#include "run/Randomizer.h"

namespace {

class RoadRide : public RidingFixture {};

// The run is followed until the head-start ends by itself, for at most 3600 frames. The boost is
// five times the mounted speed and must be gone at the end, with the player just past 4000 m and
// still on the same vehicle.
TEST_F(RoadRide, AHeadStartCarriesThePlayerToItsDistance) {
    BuildRiding();
    InventoryManager::Consumables()->AddToHeadstarts(1);
    ASSERT_NE(Ridden(), nullptr);
    run->UseHeadstart();
    EXPECT_EQ(InventoryManager::Consumables()->Headstarts(), 0);
    // Fetched again after UseHeadstart, so that the vehicle checked below is the one carrying the
    // head-start.
    Vehicle* vehicle = Ridden();
    ASSERT_NE(vehicle, nullptr);
    EXPECT_FLOAT_EQ(vehicle->GetWantedSpeed(), 5 * vehicle->GetMountedSpeed());
    const float patience = vehicle->angryLimit;
    ASSERT_TRUE(FramesUntil([&] { return !run->GetHeadStartMode(); }, 60 * 60));
    EXPECT_GT(run->GetPlayerPositionZ(), 4000);
    EXPECT_LT(run->GetPlayerPositionZ(), 4100);
    EXPECT_EQ(Ridden(), vehicle) << "still riding the head-start vehicle";
    EXPECT_FLOAT_EQ(vehicle->GetWantedSpeed(), vehicle->GetMountedSpeed());
    EXPECT_NEAR(vehicle->angryLimit, patience, 0.05f) << "patience held during the head-start";
    EXPECT_TRUE(run->GetIsCenterLaneClear());
}

// The randomizer is added after the run was built, so it is registered by hand and given the
// traffic manager's lane centres; without these two steps vehicles and obstacles would not share a
// generator and lanes.
TEST_F(RoadRide, LanesFillWithTrafficAheadAndLoseItBehind) {
    BuildRiding();
    engine::SceneObject* object = engine::SceneObject::Create("Randomizer");
    Randomizer* road = object->AddComponent<Randomizer>();
    road->obstacles = {{"ObstacleRock"}, {"ObstacleCones"}, {"ObstacleBarrier"}, {"ObstacleSinkHole"}};
    road->ShouldObstaclesCome(true);
    engine::SceneObject* obstacles = engine::SceneObject::Create("ObstaclesGroup");
    GameplayManager::randomizer = road;
    traffic->ShouldShowVehicles(TrafficLevel::Dense);
    road->SetLaneLineValues(traffic->laneCenters);
    Frames(2);
    const std::size_t ahead = traffic->CurrentVehicles().size();
    EXPECT_GE(ahead, 4u) << "the lanes got traffic";
    for (engine::Transform* v : traffic->CurrentVehicles()) EXPECT_GT(v->position().z, run->GetPlayerPositionZ() - 20);
    run->carCelebrations = true;  // every hit is repaired while we ride on
    for (int i = 0; i < 60 * 20; ++i) Frames(1);
    const float pz = run->GetPlayerPositionZ();
    EXPECT_GT(pz, 300);
    EXPECT_GT(obstacles->transform().childCount(), 0);
    // The same 13 m margin behind the EndPoint as in the patch tests, with 1 m of slack for the
    // way ridden between clean-up and check.
    for (engine::Transform* o : obstacles->transform().Children()) {
        engine::Transform* end = o->Find("EndPoint");
        EXPECT_GE(end->position().z + 13, pz - 1) << o->sceneObject().name();
    }
    for (int lane = 0; lane < Randomizer::kLanes; ++lane) EXPECT_GT(road->currentObstaclesForwardZ[lane], pz + 150);
}

}  // namespace

namespace {

struct AheadCase {
    const char* obstacle;
    bool sinks;
};

class RoadRideInto : public RidingFixture, public ::testing::WithParamInterface<AheadCase> {};

// Puts the obstacle 12 m ahead on the vehicle's own line, so that it is met without steering, and
// allows 120 frames for the wreck. Only the sink hole may start the sinking sequence.
TEST_P(RoadRideInto, TheRiddenVehicleIsWreckedByWhatLiesAhead) {
    const AheadCase c = GetParam();
    BuildRiding();
    Vehicle* vehicle = Ridden();
    ASSERT_NE(vehicle, nullptr);
    const engine::Vector3 at = vehicle->transform().position();
    ASSERT_NE(engine::Instantiate(std::string(c.obstacle), {at.x, 0, at.z + 12}, engine::Quaternion::Identity()),
              nullptr);
    ASSERT_TRUE(FramesUntil([&] { return !vehicle->IsMountable(); }, 120)) << c.obstacle;
    EXPECT_TRUE(vehicle->forceJumped) << c.obstacle;
    EXPECT_EQ(vehicle->isSinkHoleSequenceInProgress, c.sinks) << c.obstacle;
    if (c.sinks) {
        // The sunk vehicle may be cleared once the player has left it behind.
        engine::Ref<Vehicle> sinking(vehicle);
        // Keeps the lowest height seen, because the vehicle may be gone before the 40 frames are
        // over; the Ref is checked again after each frame for that reason.
        float lowest = vehicle->transform().position().y;
        for (int i = 0; i < 40 && sinking; ++i) {
            Frames(1);
            if (sinking) lowest = std::min(lowest, sinking->transform().position().y);
        }
        EXPECT_NEAR(lowest, -1.8f, 1e-3f);
    }
}

// The spike strip's health reduction is not above 1000, unlike that of the other two, yet it must
// wreck the vehicle all the same.
INSTANTIATE_TEST_SUITE_P(Shipped, RoadRideInto,
                         ::testing::Values(AheadCase{"ObstacleRock", false}, AheadCase{"ObstacleSinkHole", true},
                                           AheadCase{"SpikeStripRight", false}));

}  // namespace
