/*
 * Checks the traffic manager and its vehicles in a small riding scene: where cars are placed,
 * which types are drawn, which can be captured, and how they follow, make way and are cleared.
 * Each test begins with BuildRiding, which takes the tutorial stage and the vehicle templates and
 * puts the player on a first car. Tests then spawn cars by distance and lane and read the newest
 * one from the end of the manager's list. Tests that count random draws set the seed after
 * building, so building cannot shift the sequence.
 */
#include <cmath>
#include <map>
#include <set>

#include "RidingFixture.h"
#include "data/SportsCarInventory.h"

namespace {

class Traffic : public RidingFixture {
protected:
    // Gives the inventory's own entry, so changes made through it affect later spawns. The id must
    // exist, as the result is dereferenced at once.
    SportsCarData& Car(int id) { return *InventoryManager::SportsCars()->GetCarForID(id); }
    // The newest car is the last in the list. Call it right after a spawn that places one, before
    // frames run or other cars join.
    Vehicle* Last() { return VehicleOf(traffic->CurrentVehicles().back()); }
};

TEST_F(Traffic, LaneCentresAndFractionalLanes) {
    BuildRiding();
    // Lane centres lie 7.3 apart and fractions interpolate: lane 0.25 is -10.95 + 0.25 * 7.3 =
    // -9.125. Lanes outside 0 to 3 are clamped, so 3.7 gives lane 3 and -2 gives lane 0.
    const std::vector<std::pair<float, float>> cases = {{0, -10.95f}, {1, -3.65f},    {2, 3.65f},    {3, 10.95f},
                                                        {1.5f, 0},    {3.7f, 10.95f}, {-2, -10.95f}, {0.25f, -9.125f}};
    for (const auto& [lane, x] : cases) EXPECT_NEAR(traffic->GetLaneCenter(lane), x, 1e-4f) << lane;
    EXPECT_NEAR(traffic->GetRoadMinMax().x, -10.95f, 1e-4f);
    EXPECT_NEAR(traffic->GetRoadMinMax().y, 10.95f, 1e-4f);
}

TEST_F(Traffic, TheFirstVehicleCarriesThePlayerInTheCentreLaneWithDoublePatience) {
    BuildRiding();
    Vehicle* first = Ridden();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->currentLane, 2);
    EXPECT_NEAR(first->transform().position().x, 3.65f, 1e-4f);
    EXPECT_EQ(first->angryLimit, 20);
    EXPECT_EQ(first->wtfRotationSinMultiplier, 0);
    EXPECT_EQ(character->transform().parent(), first->transform().Find("AttachPoint"));
    // Being placed on the first car does not count as a jump.
    EXPECT_EQ(run->GetJumpCount(), 0);
    // A ridden car aims for its mounted speed, not its normal one.
    EXPECT_EQ(first->wantedSpeed, first->mountedSpeed);
}

TEST_F(Traffic, SpawnPlacesTheRearEndAtTheAskedDistanceAndReportsSpeedAndLength) {
    BuildRiding();
    const auto [speed, length] = traffic->SpawnVehicle(140, 1);
    Vehicle* v = Last();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(speed, v->normalSpeed);
    EXPECT_NEAR(length, 5.0f, 1e-4f);
    // The asked distance is that of the StartPoint child, the rear end, and not of the vehicle's
    // own origin.
    EXPECT_NEAR(v->transform().Find("StartPoint")->position().z, 140, 1e-4f);
    EXPECT_NEAR(v->transform().position().x, -3.65f, 1e-4f);
    EXPECT_EQ(v->transform().parent(), traffic->vehiclesGroup.Get());
}

TEST_F(Traffic, NoTrafficLevelPlacesNothing) {
    BuildRiding();
    traffic->ShouldShowVehicles(TrafficLevel::None);
    Frames(1);
    const std::size_t before = traffic->CurrentVehicles().size();
    const auto result = traffic->SpawnVehicle(140, 1);
    // Even when nothing is placed, a speed and a length come back, so the caller still has numbers
    // to go on with.
    EXPECT_EQ(result, std::make_pair(25.0f, 8.5f));
    EXPECT_EQ(traffic->CurrentVehicles().size(), before);
}

struct RarityCase {
    float playerZ;
    std::set<int> possible;
};

class RarityByDistance : public Traffic, public ::testing::WithParamInterface<RarityCase> {};

TEST_P(RarityByDistance, DrawsOnlyTheRaritiesOfItsColumn) {
    const RarityCase c = GetParam();
    BuildRiding();
    // A fixed seed makes the draws, and so the result, the same on each run.
    engine::Random::InitState(5);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(traffic->PickRarity(c.playerZ));
    // Set equality checks both directions: no rarity outside the column is drawn, and each one in
    // it turns up within 2000 draws.
    EXPECT_EQ(seen, c.possible);
}

INSTANTIATE_TEST_SUITE_P(Columns, RarityByDistance,
                         ::testing::Values(RarityCase{0, {0, 1}}, RarityCase{999, {0, 1}}, RarityCase{4200, {0, 1, 2}},
                                           RarityCase{9000, {0, 1, 2, 3}}, RarityCase{50000, {0, 1, 2, 3}}));

TEST_F(Traffic, SpawnedTypesFollowRarityAndSpawnWeights) {
    // Kettle Van (rarity 0), Quillfire Coupe (rarity 1), Hexacore RS (rarity 3).
    BuildRiding(TutorialStage::PostTutorial, {"VehicleKettleVan", "VehicleQuillfireCoupe", "VehicleHexacoreRS"});
    engine::Random::InitState(21);
    std::map<int, int> counts;
    for (int i = 0; i < 400; ++i) {
        // The places run from 200 to 200 + 10 * 399 = 4190 m and the lanes take turns, so cars in
        // the same lane are 40 m apart.
        traffic->SpawnVehicle(200 + 10.0f * i, i % 4);
        ++counts[Last()->vehicleID];
    }
    EXPECT_EQ(counts.count(10), 0u);  // rarity 3 needs 5000 m and more
    // Id 2 is the van and id 5 the coupe: the common type must be drawn more than four times as
    // often, yet the rarer one must still appear.
    EXPECT_GT(counts[2], counts[5] * 4);
    EXPECT_GT(counts[5], 0);
}

struct CaptureCase {
    CarStatus status;
    int count;
    int limit;
    bool capturable;
};

class CaptureChance : public Traffic, public ::testing::WithParamInterface<CaptureCase> {};

TEST_P(CaptureChance, OnlyAnOpenCollectionBelowItsLimitSpawnsCapturable) {
    const CaptureCase c = GetParam();
    BuildRiding(TutorialStage::PostTutorial, {"VehicleKettleVan"});
    SportsCarData& van = Car(2);
    van.status = c.status;
    van.collectionCount = c.count;
    van.collectionCountLimit = c.limit;
    // All ten entries hold the same weight, so the chance is one half whichever of them the
    // spawner reads.
    van.capturabilityWeightages.assign(10, 0.5f);
    engine::Random::InitState(3);
    int capturable = 0;
    for (int i = 0; i < 200; ++i) {
        traffic->SpawnVehicle(200 + 10.0f * i, 0);
        if (Last()->IsSportsCar()) {
            ++capturable;
            EXPECT_EQ(Last()->angryLimit, 150000);
            EXPECT_TRUE(Last()->glow);
        }
    }
    if (c.capturable) {
        // About 100 of 200 are expected. The bounds lie 30 away, more than four standard
        // deviations (about 7 each), so they test the chance and not the seed.
        EXPECT_GT(capturable, 70);
        EXPECT_LT(capturable, 130);
    } else {
        EXPECT_EQ(capturable, 0);
    }
}

// The two Populated rows differ only in the count: 4 of 5 still leaves room, 5 of 5 is full.
INSTANTIATE_TEST_SUITE_P(Collections, CaptureChance,
                         ::testing::Values(CaptureCase{CarStatus::Unlocked, 0, 5, true},
                                           CaptureCase{CarStatus::Populated, 4, 5, true},
                                           CaptureCase{CarStatus::Populated, 5, 5, false},
                                           CaptureCase{CarStatus::Locked, 0, 5, false}));

TEST_F(Traffic, CaptureLessonMakesOnlyCarZeroCapturableThreeTimesInFour) {
    BuildRiding(TutorialStage::CaptureCar, {"VehicleBreadboxWagon", "VehicleKettleVan"});
    engine::Random::InitState(8);
    int zeros = 0, capturableZeros = 0;
    for (int i = 0; i < 400; ++i) {
        traffic->SpawnVehicle(200 + 10.0f * i, 0);
        Vehicle* v = Last();
        if (v->vehicleID == 0) {
            ++zeros;
            // The flag adds 1 or 0, so this counts the capturable ones among the cars with id 0.
            capturableZeros += v->IsSportsCar();
        } else {
            EXPECT_FALSE(v->IsSportsCar());
        }
    }
    // Makes sure there are enough samples for the ratio below, and that it does not divide by
    // zero.
    ASSERT_GT(zeros, 100);
    EXPECT_NEAR(static_cast<float>(capturableZeros) / zeros, 0.75f, 0.08f);
}

TEST_F(Traffic, TheTutorialRunStartsOnCarEightAndPlacesOnlyTheRequestedFrontCar) {
    BuildRiding(TutorialStage::CollectCash, {"VehicleTinroofSedan", "VehicleIronbloomRoadster"});
    Vehicle* first = Ridden();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->vehicleID, 8);
    EXPECT_EQ(first->angryLimit, 150000);
    EXPECT_EQ(traffic->shouldShowVehicles, TrafficLevel::None);
    // With the level at None, thirty frames must add nothing to the ridden car.
    Frames(30);
    EXPECT_EQ(traffic->CurrentVehicles().size(), 1u);

    traffic->SetInstantiateFromVisualEnd();
    traffic->SetTutorialCarType(1);
    traffic->SpawnTutorialCar();
    // The request is carried out on the next frame, and the flag checked below is then down, so
    // one request places one car.
    Frames(1);
    ASSERT_EQ(traffic->CurrentVehicles().size(), 2u);
    Vehicle* front = VehicleOf(traffic->GetTutorialCarInFront());
    ASSERT_NE(front, nullptr);
    EXPECT_TRUE(front->tutorialFrontCar);
    EXPECT_EQ(front->normalSpeed, 25);
    EXPECT_EQ(front->mountedSpeed, 45);
    EXPECT_EQ(front->switchState, SwitchState::SwitchDisabled);
    EXPECT_FALSE(traffic->spawnTutorialCar);
    const float ahead = front->transform().position().z - run->GetPlayerPositionZ();
    EXPECT_GT(ahead, 20);
    EXPECT_LT(ahead, 100);
    Frames(30);
    EXPECT_EQ(traffic->CurrentVehicles().size(), 2u);

    // The Ref turns false once its object is destroyed; the raw pointer could not be tested after
    // that.
    engine::Ref<Vehicle> frontRef(front);
    traffic->DestroyTutorialFrontCars();
    Frames(1);
    EXPECT_FALSE(frontRef);
    EXPECT_EQ(traffic->CurrentVehicles().size(), 1u);
}

TEST_F(Traffic, AnEmptyTemplateListIsAClearSceneDataError) {
    BuildRiding(TutorialStage::PostTutorial, {});
    EXPECT_TRUE(engine::DebugLog::CapturedContains("'allBulls' of vehicle templates is empty"));
    EXPECT_EQ(traffic->GetMountedVehicle(), nullptr);
    // The missing car is logged and not fatal: frames must still run with nothing to ride.
    Frames(5);
}

// The car behind wants 15. It drops to the speed of the car ahead only if that one is slower and
// in the Free state; otherwise it keeps 15.
struct FollowCase {
    float aheadWanted;
    MountedState aheadState;
    float expectedWanted;  // of the vehicle behind (normal speed 15)
};

class FollowingTraffic : public Traffic, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(FollowingTraffic, TakesTheSpeedOfSlowerNeverRiddenTrafficAhead) {
    const FollowCase c = GetParam();
    BuildRiding();
    traffic->SpawnVehicle(300, 0);
    Vehicle* behind = Last();
    traffic->SpawnVehicle(308, 0);
    Vehicle* ahead = Last();
    Frames(1);
    // Set after the frame and directly before the call, so no update can overwrite the values
    // under test.
    ahead->wantedSpeed = c.aheadWanted;
    ahead->mountedState = c.aheadState;
    // False asks the car to follow what is ahead; the push-aside tests pass true to make it change
    // lanes.
    behind->ObjectInFront(&ahead->transform(), false);
    EXPECT_EQ(behind->wantedSpeed, c.expectedWanted);
}

INSTANTIATE_TEST_SUITE_P(Cases, FollowingTraffic,
                         ::testing::Values(FollowCase{10, MountedState::Free, 10},      // slower: follows
                                           FollowCase{20, MountedState::Free, 15},      // faster: ignored
                                           FollowCase{10, MountedState::Justleft, 15},  // ridden before: ignored
                                           FollowCase{10, MountedState::Mounted, 15}));

TEST_F(Traffic, TheLookAheadTriggerSlowsAVehicleBehindSlowerTraffic) {
    BuildRiding();
    traffic->SpawnVehicle(300, 0);
    Vehicle* behind = Last();
    traffic->SpawnVehicle(309, 0);
    Vehicle* ahead = Last();
    // All three speeds are set, or the car would start at another speed or drift back to its
    // normal one.
    ahead->normalSpeed = ahead->wantedSpeed = ahead->currentSpeed = 8;
    Frames(10);
    EXPECT_EQ(behind->wantedSpeed, 8);
    Frames(120);
    // The rear car must stay more than 5 m back, so it slowed down in time and did not drive into
    // the other.
    EXPECT_LT(behind->transform().position().z, ahead->transform().position().z - 5);
}

struct PushCase {
    float lane;
    float pusherOffsetX;  // the pushing object's x relative to the vehicle
    float endLane;
    float endX;
};

class PushedAside : public Traffic, public ::testing::WithParamInterface<PushCase> {};

TEST_P(PushedAside, MovesOneLaneAwayFromThePusher) {
    const PushCase c = GetParam();
    BuildRiding();
    traffic->SpawnVehicle(300, static_cast<int>(c.lane));
    Vehicle* pushed = Last();
    engine::SceneObject* pusher = engine::SceneObject::Create("Pusher");
    // The pusher stands 3 m behind, and its sideways offset decides the direction: the car moves
    // away from that side.
    pusher->transform().SetPosition(pushed->transform().position() + engine::Vector3{c.pusherOffsetX, 0, -3});
    pushed->ObjectInFront(&pusher->transform(), true);
    EXPECT_EQ(pushed->switchState, SwitchState::Rotating);
    float maxHeading = 0;
    ASSERT_TRUE(FramesUntil([&] {
        // Sampled on each frame of the switch, because the heading is back to rest by the end and
        // its peak would be lost.
        maxHeading = std::max(maxHeading, std::fabs(pushed->rotationYToSet));
        return pushed->switchState == SwitchState::CanSwitch;
    }));
    // From lane 0 a push to the left makes the lane number -1, while the clamped lane centre keeps
    // the car at -10.95.
    EXPECT_EQ(pushed->currentLane, c.endLane);
    EXPECT_NEAR(pushed->transform().position().x, c.endX, 1e-3f);
    EXPECT_FALSE(pushed->switchingLanes);
    EXPECT_GT(maxHeading, 1);
    EXPECT_LE(maxHeading, 15.0001f);
}

INSTANTIATE_TEST_SUITE_P(Cases, PushedAside,
                         ::testing::Values(PushCase{1, 2, 0, -10.95f},     // pushed from the right: left
                                           PushCase{1, -2, 2, 3.65f},      // pushed from the left: right
                                           PushCase{0, 2, -1, -10.95f}));  // edge lane: stays at its centre

TEST_F(Traffic, ThePushAsideTriggerMovesTrafficOutOfTheWay) {
    BuildRiding();
    Vehicle* ridden = Ridden();
    const float z = ridden->transform().Find("EndPoint")->position().z;
    traffic->SpawnVehicle(z + 2, 2);
    Vehicle* slow = Last();
    // A standing car lets the ridden one close the 2 m gap, which sets off the trigger without a
    // direct call.
    slow->normalSpeed = slow->wantedSpeed = slow->currentSpeed = 0;
    // Moved 1.5 to the right, it has the ridden car on its left and so must yield to lane 3.
    slow->transform().SetPosition(slow->transform().position() + engine::Vector3{1.5f, 0, 0});
    ASSERT_TRUE(FramesUntil([&] { return slow->switchingLanes; }, 60));
    EXPECT_EQ(slow->switchLaneIndex, 3);
}

TEST_F(Traffic, ClearingAroundThePlayerKeepsCapturableCarsAhead) {
    BuildRiding();
    const float z = run->GetPlayerPositionZ();
    traffic->SpawnVehicle(z + 20, 0);
    Vehicle* near = Last();
    traffic->SpawnVehicle(z + 30, 1);
    Vehicle* capturable = Last();
    capturable->MakeCapturable(true);
    traffic->SpawnVehicle(z + 52, 3);  // rear end 52 m ahead: outside 50
    Vehicle* outside = Last();
    engine::Ref<Vehicle> nearRef(near), capturableRef(capturable), outsideRef(outside);
    engine::Ref<Vehicle> riddenRef(Ridden());
    // Detached first, keeping its world position, because the ridden car is destroyed below and
    // would take its child with it.
    character->transform().SetParent(nullptr, true);
    traffic->DestroyAllVehiclesInVicinity(true);
    Frames(1);
    EXPECT_FALSE(nearRef);
    EXPECT_FALSE(riddenRef);
    // At 30 m this car is inside the cleared 50 m and survives only because it is capturable; the
    // plain car at 20 m is gone.
    EXPECT_TRUE(capturableRef);
    EXPECT_TRUE(outsideRef);
    EXPECT_TRUE(traffic->NearbyCarAvailableToMount(false, true));
}

}  // namespace
