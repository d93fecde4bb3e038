// The capture chase on the run manager: its length, the extra speed, the
// start, the chase timer and the roadblock, the celebration, the end of the
// chase, a revive during it and the capture reaching the garage.
#include <cmath>

#include "ChaseFixture.h"
#include "data/GameState.h"
#include "data/SportsCarInventory.h"
#include "run/CopChaseStartingBlockade.h"

namespace {

// Turns seconds into a number of frames for Frames, so 5 * kFramesPerSecond stands for five
// seconds.
constexpr int kFramesPerSecond = 60;

// ---------------------------------------------------------------- chase length

struct LengthCase {
    // Becomes part of the test's name through the generator below, so it has to be unique and made
    // of letters and digits.
    const char* name;
    int carID;
    // Counted from zero, with -1 for nothing bought: the third level is reached at 2.
    int level;       // the car's bought upgrade level
    float onTheRun;  // replaces the table's OnTheRun strength when not negative
    float expected;
};

class ChaseLength : public RunSceneFixture, public ::testing::WithParamInterface<LengthCase> {};

// The strength counts only once the car's level has reached the upgrade: car 0 gets 17 s at level
// 1 and 17 - 3 = 14 s at level 2. The result stops at zero, so a strength of 25 gives 0 and not
// -8.
TEST_P(ChaseLength, SeventeenSecondsLessTheOnTheRunStrength) {
    const LengthCase c = GetParam();
    StartUnpausedRun(TutorialStage::PostTutorial);
    // Car 99 has no record, so nothing is set up for it and the duration stays at the full 17 s.
    if (SportsCarDataPtr car = InventoryManager::SportsCars()->GetCarForID(c.carID)) {
        car->currentLevel = c.level;
        if (c.onTheRun >= 0)
            for (CarCollectionUpgradePtr& level : car->upgrades)
                if (level && level->id == static_cast<int>(CarCollectionUpgradesIDs::OnTheRun)) {
                    // The reward is changed on a copy that then takes the old level's place in
                    // this car's list. Writing through the shared pointer would change the
                    // strength for everything else that holds the same level.
                    auto changed = std::make_shared<CarCollectionUpgrade>(*level);
                    changed->reward = c.onTheRun;
                    level = changed;
                }
    }
    EXPECT_FLOAT_EQ(run->GetCopChaseDurationForVehicle(c.carID), c.expected);
}

// Car 0's third level and car 4's first are its OnTheRun upgrade (strength 3 in the table).
INSTANTIATE_TEST_SUITE_P(
    Upgrades, ChaseLength,
    ::testing::Values(LengthCase{"NoGarageRecord", 99, 4, -1, 17}, LengthCase{"NothingBought", 0, -1, -1, 17},
                      LengthCase{"OnTheRunNotYetBought", 0, 1, -1, 17}, LengthCase{"OnTheRunBought", 0, 2, -1, 14},
                      LengthCase{"LaterLevelsKeepIt", 0, 4, -1, 14}, LengthCase{"FirstLevelOnTheRun", 4, 0, -1, 14},
                      LengthCase{"StrengthFive", 0, 2, 5, 12}, LengthCase{"StrengthSeventeen", 0, 2, 17, 0},
                      LengthCase{"NeverBelowZero", 0, 2, 25, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- extra speed

struct SpeedCase {
    const char* vehicle;
    float share;  // of the run's speed when the chase starts
};

class ChaseExtraSpeed : public ChaseFixture, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(ChaseExtraSpeed, EasesToItsShareOfTheRunSpeedByVehicleId) {
    BuildChase(TutorialStage::PostTutorial, {GetParam().vehicle});
    // At a run speed of 1 the bare share would pass as well. With 1.25 the share has to be
    // multiplied in: 0.2 becomes 0.25 and 0.4 becomes 0.5.
    run->gameSpeed = 1.25f;
    MountCapturable();
    const float target = 1.25f * GetParam().share;
    EXPECT_EQ(run->copChaseAdditionalGameSpeed, 0);
    Frames(1);
    EXPECT_GT(run->copChaseAdditionalGameSpeed, 0);
    EXPECT_LT(run->copChaseAdditionalGameSpeed, target);
    // Each frame closes a tenth of the gap: within half a per cent of the speed after some 45 frames.
    Frames(60);
    // At a tenth of the gap per frame, easing alone would still be about 0.16 per cent short after
    // 61 frames (0.9^61). The exact match therefore needs the sequence to set the target itself
    // before it finishes.
    EXPECT_FLOAT_EQ(run->copChaseAdditionalGameSpeed, target);
    EXPECT_FLOAT_EQ(run->GetGameSpeed(), run->gameSpeed + target);
    EXPECT_FALSE(run->IsSequenceRunning("GradualCopChaseGameSpeedAddition"));
}

INSTANTIATE_TEST_SUITE_P(VehicleIds, ChaseExtraSpeed,
                         ::testing::Values(SpeedCase{"VehicleBreadboxWagon", 0.2f},  // id 0
                                           SpeedCase{"VehiclePebbleHatch", 0.3f},    // id 1
                                           SpeedCase{"VehicleKettleVan", 0.36f},     // id 2
                                           SpeedCase{"VehicleSablewindGT", 0.4f}));  // any other id

// ---------------------------------------------------------------- the chase

class CaptureChase : public ChaseFixture {
protected:
    // Starts the capture chase on a fresh capturable car and returns it.
    Vehicle* StartCapture(TutorialStage stage = TutorialStage::PostTutorial) {
        BuildChase(stage);
        return MountCapturable();
    }
};

TEST_F(CaptureChase, LandingOnACapturableCarStartsTheChase) {
    BuildChase();
    // A second capturable car waits ahead while the player lands on another one. The start of the
    // chase must turn it back into ordinary traffic, so that only the ridden car is a sports car.
    Vehicle* other = PlaceCapturable(run->GetPlayerPositionZ() + 60, 0);
    // Read before the landing, because the chase stretch is added to the end of the current
    // pattern and not measured from the player.
    const float patternEnd = run->currentPatternDistance;
    run->policeBarValue = 0.01f;
    Vehicle* car = MountCapturable();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(run->GetCopChaseState(), CopChaseState::NormalChase);
    EXPECT_TRUE(run->GetIsCarCaptureInProgress());
    EXPECT_EQ(run->GetInCaptureProgressVehicleID(), car->GetVehicleID());
    EXPECT_EQ(run->GetSportsCarCaptureIndex(), car->GetVehicleID());
    EXPECT_FALSE(other->IsSportsCar());
    EXPECT_TRUE(car->IsSportsCar());
    EXPECT_FLOAT_EQ(run->policeBarValue, 0.9f);
    EXPECT_FLOAT_EQ(run->carCaptureCopChaseDuration, 17);
    EXPECT_EQ(run->GetCurrentPattern(), PatternMode::CaptureChase);
    EXPECT_FLOAT_EQ(run->currentPatternDistance, patternEnd + run->normalCopChaseDistance);
    EXPECT_FLOAT_EQ(run->GetCopChaseEndingBarrierDistanceValue(), run->currentPatternDistance);
    EXPECT_TRUE(input->jumpDisabled);
    EXPECT_EQ(traffic->shouldShowVehicles, TrafficLevel::None);
    EXPECT_EQ(shake->transitionState, 21);
    EXPECT_TRUE(director->copChaseStarted);
    EXPECT_FLOAT_EQ(director->spikesTimer, CopChase::kSpikesFirst);
}

// With no chase running, the distance is a fixed value that the road's check against the chase end
// does not run into, so spikes are granted.
TEST_F(CaptureChase, OutsideAChaseTheEndingBarrierIsOutOfReach) {
    BuildChase();
    EXPECT_EQ(run->GetCopChaseEndingBarrierDistanceValue(), GameplayManager::kNoChaseEndingBarrier);
    road->SpawnSpikes();
    EXPECT_TRUE(road->spawnSpikes);
}

TEST_F(CaptureChase, TheRoadRefusesSpikesAndSlidingCarsWithin50MetresOfTheChaseEnd) {
    StartCapture();
    const float end = run->GetCopChaseEndingBarrierDistanceValue();
    // One metre to either side of the limit: a frontier at end - 51 allows both requests, one at
    // end - 49 refuses both. TakeRequests also clears what it returns, or the first pass would
    // show up in the second.
    for (float frontier : {end - 51, end - 49}) {
        // All lanes get the same frontier, so the result does not depend on the lane the road
        // looks at.
        road->currentObstaclesForwardZ.assign(Randomizer::kLanes, frontier);
        road->SpawnSpikes();
        road->SpawnFrontSlidingCopCar();
        const Requests made = TakeRequests();
        EXPECT_EQ(made.spikes, frontier < end - 50) << frontier;
        EXPECT_EQ(made.frontSliding, frontier < end - 50) << frontier;
    }
}

TEST_F(CaptureChase, TheTimerEndsTheChaseStretchWithTheRoadblockRequest) {
    StartCapture();
    director->copChaseStarted = false;  // no police car comes in the way
    const float chaseEnd = run->currentPatternDistance;
    // 16.9 s stops just short of the 17 s chase; the 0.15 s that follow take the timer to 17.05 s,
    // past its end.
    engine::Engine::Get().RunSeconds(16.9f, kFrame);
    EXPECT_FALSE(run->carCaptureComplete);
    EXPECT_FALSE(road->spawnCopChaseStartingBarrier);
    engine::Engine::Get().RunSeconds(0.15f, kFrame);
    EXPECT_TRUE(run->carCaptureComplete);
    EXPECT_TRUE(road->spawnCopChaseStartingBarrier);
    EXPECT_EQ(run->GetCurrentPattern(), PatternMode::Roadblock);
    // The roadblock stretch of 20 is added to the end of the chase stretch, wherever the player is
    // at that moment.
    EXPECT_FLOAT_EQ(run->currentPatternDistance, chaseEnd + 20);
}

TEST_F(CaptureChase, AChaseOfNoLengthRequestsTheRoadblockOnTheNextFrame) {
    BuildChase();
    // A strength of 17 or more leaves no chase time.
    for (int id = 0; id < 12; ++id)
        if (SportsCarDataPtr car = InventoryManager::SportsCars()->GetCarForID(id)) {
            // Which car will be mounted is not fixed here, so each record with an id from 0 to 11
            // gets the upgrade. It goes in at the front of the list, where level 4 covers it
            // whatever levels the car already has.
            car->currentLevel = 4;
            auto level = std::make_shared<CarCollectionUpgrade>();
            level->id = static_cast<int>(CarCollectionUpgradesIDs::OnTheRun);
            level->reward = 20;
            car->upgrades.insert(car->upgrades.begin(), level);
        }
    MountCapturable();
    EXPECT_EQ(run->carCaptureCopChaseDuration, 0);
    // Even a chase of zero length does not ask for the roadblock during the landing; the request
    // comes from the timer in the next frame.
    EXPECT_FALSE(road->spawnCopChaseStartingBarrier);
    Frames(1);
    EXPECT_TRUE(road->spawnCopChaseStartingBarrier);
}

TEST_F(CaptureChase, TheRoadblockFiresOnceInTheFrameThePlayerComesWithin25Metres) {
    Vehicle* car = StartCapture();
    run->gamePaused = true;  // the world stands still; the roadblock still watches
    // The roadblock is placed at 25.1 m and then moved to 24.9 m, either side of the trigger
    // distance, and the pause keeps the player from closing the gap alone.
    const float z = run->GetPlayerPositionZ();
    engine::SceneObject* roadblock = engine::Instantiate(
        "CopChaseRoadblock", {0, 0, z + 25.1f}, engine::Quaternion::Identity(), &Group("ObstaclesGroup")->transform());
    Frames(3);
    EXPECT_FALSE(run->GetCarCelebrations());
    roadblock->transform().SetPosition({0, 0, z + 24.9f});
    Frames(1);
    EXPECT_TRUE(run->GetCarCelebrations());
    EXPECT_FALSE(roadblock->GetComponent<CopChaseStartingBlockade>()->enabled());
    run->gamePaused = false;
    // Five seconds outlast the celebration. Had the roadblock fired a second time, the car's id
    // could be listed twice.
    Frames(5 * kFramesPerSecond);
    EXPECT_EQ(run->capturedVehicleIDs, std::vector<int>{car->GetVehicleID()});
}

TEST_F(CaptureChase, TheCelebrationTakesThreePointEightRealSecondsAndClearsThreeHundredMetres) {
    Vehicle* car = StartCapture();
    Frames(30);
    run->CopChaseStartingBlockadeBroken();
    // Game time stands still: the celebration runs on real time and nothing moves meanwhile.
    run->StopTimeScaleCoroutine();
    // The running ease is stopped first, because it would otherwise go on writing the time scale
    // and lift it from 0 again.
    engine::Time::SetTimeScale(0);
    const float z = run->GetPlayerPositionZ();
    EXPECT_TRUE(run->GetCarCelebrations());
    // The capture is recorded as soon as the roadblock breaks, not at the end of the celebration,
    // and the id in progress goes back to -1 at the same moment.
    EXPECT_EQ(run->capturedVehicleIDs, std::vector<int>{car->GetVehicleID()});
    EXPECT_EQ(run->GetInCaptureProgressVehicleID(), -1);
    EXPECT_FALSE(run->GetIsCarCaptureInProgress());
    EXPECT_EQ(shake->transitionState, 10);
    EXPECT_FLOAT_EQ(car->GetWantedSpeed(), car->GetMountedSpeed() + 20);  // the nitro boost
    EXPECT_EQ(run->copChaseAdditionalGameSpeed, 0);

    // An object placed dz metres from the player in the named group, and whether it should outlast
    // the clearing. The distances bracket 300 m in front and behind: 299 and -299 go, 301 and -310
    // stay.
    struct Piece {
        const char* group;
        float dz;
        bool survives;
    };
    const Piece pieces[] = {{"ObstaclesGroup", 299, false},  {"ObstaclesGroup", 301, true},
                            {"ObstaclesGroup", -299, false}, {"CopVehiclesGroup", 250, false},
                            {"CopVehiclesGroup", 305, true}, {"CopVehiclesGroup", -310, true}};
    std::vector<engine::Ref<engine::SceneObject>> made;
    for (const Piece& p : pieces) {
        engine::SceneObject* piece = engine::SceneObject::Create("Piece", &Group(p.group)->transform());
        piece->transform().SetPosition({0, 0, z + p.dz});
        made.emplace_back(piece);
    }
    Vehicle* behind = PlaceVehicle(z - 40, 0);
    Vehicle* capturableAhead = PlaceCapturable(z + 80, 3);
    // The clearing destroys one of these cars, so both are followed through Refs; a raw pointer
    // could not be tested afterwards.
    engine::Ref<Vehicle> behindRef(behind), aheadRef(capturableAhead);

    // 57 frames are 0.95 s and the next six make 1.05 s, so the chase state changes between the
    // two checks. The pieces must all still exist then, because the road is cleared later than the
    // cops are evaded.
    Frames(kFramesPerSecond - 3);
    EXPECT_EQ(run->GetCopChaseState(), CopChaseState::NormalChase);
    Frames(6);  // 1 s: the cops are evaded
    EXPECT_EQ(run->GetCopChaseState(), CopChaseState::NotStarted);
    EXPECT_EQ(run->GetCurrentPattern(), PatternMode::Traffic);
    EXPECT_FLOAT_EQ(run->policeBarValue, 0.01f);
    EXPECT_FALSE(director->copChaseStarted);
    for (const auto& piece : made) EXPECT_NE(piece.Get(), nullptr);

    Frames(47);  // 1.8 s: the road is cleared
    for (std::size_t i = 0; i < made.size(); ++i)
        EXPECT_EQ(made[i].Get() != nullptr, pieces[i].survives) << pieces[i].group << " " << pieces[i].dz;
    EXPECT_EQ(behindRef.Get(), nullptr);
    EXPECT_NE(aheadRef.Get(), nullptr);  // a capturable car ahead is kept
    EXPECT_NE(Ridden(), nullptr);

    // 224 frames since the roadblock broke are 3.73 s, and ten more make 3.9 s, which puts the end
    // at 3.8 s between the two checks.
    Frames(114);  // 3.73 s
    EXPECT_TRUE(run->GetCarCelebrations());
    EXPECT_TRUE(input->jumpDisabled);
    Frames(10);
    EXPECT_FALSE(run->GetCarCelebrations());
    EXPECT_FALSE(input->jumpDisabled);
    EXPECT_TRUE(road->cashGenerationEnabled);
    EXPECT_FALSE(car->IsSportsCar());  // ordinary traffic again
    EXPECT_EQ(run->currentNitroCollected, 0);
    // The time scale is still 0 here, so the end of the celebration has to start the ease that
    // sets the game moving again.
    EXPECT_TRUE(run->IsSequenceRunning("ChangeTimeScale"));
    EXPECT_FALSE(run->dead);
}

TEST_F(CaptureChase, TheCelebrationsEaseToFullSpeedLeavesARunningEaseRunning) {
    StartCapture();
    run->CopChaseStartingBlockadeBroken();
    engine::Engine::Get().RunSeconds(2, kFrame);
    // What the resume count-down after a pause starts: the slow ease from 0.02, 2.86 s long.
    run->specialLerpForTimeScale = true;
    engine::Time::SetTimeScale(0.02f);
    // The id tells this ease from a later one with the same name: if the celebration replaced it,
    // the check by name would still succeed but the check by id would not.
    const engine::SequenceId ease = run->StartSequence(run->ChangeTimeScale(1), "ChangeTimeScale");
    // 2 + 1.85 s takes the celebration just past its 3.8 s, while the ease of 2.86 s has about one
    // second left to run.
    engine::Engine::Get().RunSeconds(1.85f, kFrame);
    ASSERT_FALSE(run->GetCarCelebrations());
    EXPECT_TRUE(run->IsSequenceRunning(ease));
    EXPECT_TRUE(run->IsSequenceRunning("ChangeTimeScale"));
}

TEST_F(CaptureChase, CopsEvadedEndsTheChase) {
    StartCapture();
    // Set by hand so that its reset shows: CopsEvaded has to clear the saved state along with the
    // current one.
    run->savedCopChaseState = CopChaseState::NormalChase;
    run->CopsEvaded();
    EXPECT_EQ(run->GetCopChaseState(), CopChaseState::NotStarted);
    EXPECT_EQ(run->savedCopChaseState, CopChaseState::NotStarted);
    EXPECT_EQ(run->GetCurrentPattern(), PatternMode::Traffic);
    // The traffic stretch is measured from the player's position, unlike the chase stretch, which
    // is added to the old pattern end. What was left of the chase stretch is dropped.
    EXPECT_FLOAT_EQ(run->currentPatternDistance, run->GetPlayerPositionZ() + run->vehiclesModeDistance);
    EXPECT_FLOAT_EQ(run->policeBarValue, 0.01f);
    EXPECT_FALSE(director->copChaseStarted);
    EXPECT_EQ(traffic->shouldShowVehicles, TrafficLevel::Dense);
    EXPECT_EQ(run->GetCopChaseEndingBarrierDistanceValue(), GameplayManager::kNoChaseEndingBarrier);
    // The director has stopped: no request comes however long the run goes on.
    TakeRequests();
    engine::Engine::Get().RunSeconds(15, kFrame);
    const Requests made = TakeRequests();
    EXPECT_EQ(made.spikes + made.frontSliding + made.blockades, 0);
}

TEST_F(CaptureChase, ACelebrationWithoutARiddenVehicleRecordsNoCapture) {
    StartCapture();
    traffic->Jump();  // the player leaves the car
    // With nobody in the car there is no id to record, but the celebration still has to run and
    // end the chase.
    run->CopChaseStartingBlockadeBroken();
    engine::Engine::Get().RunSeconds(4, kFrame);
    EXPECT_TRUE(run->capturedVehicleIDs.empty());
    EXPECT_EQ(run->GetCopChaseState(), CopChaseState::NotStarted);
}

TEST_F(CaptureChase, TheCaptureTutorialEndsTheRunAfterItsCelebration) {
    StartCapture(TutorialStage::CaptureCar);
    ASSERT_TRUE(run->isCarCaptureTutorial);
    run->CopChaseStartingBlockadeBroken();
    // 3.75 s is just before the end of the celebration and another 0.1 s is past it. The run must
    // therefore end with the celebration and not when the roadblock breaks.
    engine::Engine::Get().RunSeconds(3.75f, kFrame);
    EXPECT_FALSE(run->dead);
    engine::Engine::Get().RunSeconds(0.1f, kFrame);
    EXPECT_TRUE(run->dead);
    EXPECT_TRUE(run->deathAfterCaptureTutorial);
    EXPECT_FALSE(run->isCarCaptureTutorial);
}

TEST_F(CaptureChase, ARiddenCaptureReachesTheSavedGarageWhenTheRunEnds) {
    Vehicle* car = StartCapture();
    const int id = car->GetVehicleID();
    SportsCarDataPtr record = InventoryManager::SportsCars()->GetCarForID(id);
    // A known starting point: one capture has to raise the count from 0 to 1 and move the status
    // from Unlocked to Populated.
    record->status = CarStatus::Unlocked;
    record->collectionCount = 0;
    run->CopChaseStartingBlockadeBroken();
    engine::Engine::Get().RunSeconds(4, kFrame);
    EXPECT_EQ(record->collectionCount, 0);  // not before the run ends
    run->Death(false);
    EXPECT_EQ(record->collectionCount, 1);
    // The record above lives in memory only, so the state is loaded from disk to show that the end
    // of the run also saved the capture.
    const std::shared_ptr<GameState> saved = GameStateManager::LoadSavedStateFromDisk();
    ASSERT_NE(saved, nullptr);
    const SportsCarDataPtr savedCar = saved->SportsCars()->GetCarForID(id);
    ASSERT_NE(savedCar, nullptr);
    EXPECT_EQ(savedCar->collectionCount, 1);
    EXPECT_EQ(savedCar->status, CarStatus::Populated);
}

// ---------------------------------------------------------------- continue during a chase

TEST_F(CaptureChase, ARevivedArrestResumesTheChaseWithItsTimeKept) {
    StartCapture();
    engine::Engine::Get().RunSeconds(5, kFrame);
    // Both values are read before the arrest, since the revive is checked against them: the time
    // carries on from where it stood, and the new stretch begins at the old end.
    const float elapsed = run->carCaptureCopChaseTimeElapsed;
    const float patternEnd = run->currentPatternDistance;
    // An arrest moves the chase to Busted, which halts the timer and the director until
    // ContinueGame brings both back.
    run->DeathByHealthZero();
    EXPECT_EQ(run->GetCopChaseState(), CopChaseState::Busted);
    EXPECT_FALSE(director->copChaseStarted);
    engine::Engine::Get().RunSeconds(1.6f, kFrame);
    EXPECT_FLOAT_EQ(run->carCaptureCopChaseTimeElapsed, elapsed);  // it stands still while busted
    run->ContinueGame(false, true);
    EXPECT_EQ(run->GetCopChaseState(), CopChaseState::NormalChase);
    EXPECT_FLOAT_EQ(run->carCaptureCopChaseTimeElapsed, elapsed);
    EXPECT_FLOAT_EQ(run->carCaptureCopChaseDuration, 17);
    EXPECT_TRUE(run->GetIsCarCaptureInProgress());
    ASSERT_NE(Ridden(), nullptr);
    EXPECT_TRUE(Ridden()->IsSportsCar());
    EXPECT_TRUE(director->copChaseStarted);
    EXPECT_FLOAT_EQ(director->spikesTimer, CopChase::kSpikesFirst);
    EXPECT_EQ(run->GetCurrentPattern(), PatternMode::CaptureChase);
    // The revive lays a whole new chase stretch after the old one although the elapsed time is
    // kept, so the stretch can be longer than the time that remains.
    EXPECT_FLOAT_EQ(run->currentPatternDistance, patternEnd + run->normalCopChaseDistance);
    EXPECT_TRUE(input->jumpDisabled);
}

TEST_F(CaptureChase, TheTimerRunsOnWhileTheOfferIsOpenAndARevivePastItsEndAsksForTheRoadblockAgain) {
    StartCapture();
    director->copChaseStarted = false;  // no police car comes in the way
    engine::Engine::Get().RunSeconds(15, kFrame);
    run->ContinueBeforeDeath();  // a fall on the road
    EXPECT_EQ(run->GetCopChaseState(), CopChaseState::NormalChase);
    // Unlike an arrest, a fall leaves the state at NormalChase, so the timer keeps counting: 15 +
    // 2.5 s passes the 17 s while the player has not yet decided.
    engine::Engine::Get().RunSeconds(2.5f, kFrame);
    EXPECT_GT(run->carCaptureCopChaseTimeElapsed, 17);
    EXPECT_TRUE(run->carCaptureComplete);
    EXPECT_TRUE(road->spawnCopChaseStartingBarrier);
    // Cleared by hand so that a second request can be told from the first.
    road->spawnCopChaseStartingBarrier = false;
    run->ContinueGame(false, true);
    // The revive takes back the completion but not the elapsed time. As that is already past 17 s,
    // the very next frame completes the chase again and asks for a new roadblock.
    EXPECT_FALSE(run->carCaptureComplete);
    Frames(1);
    EXPECT_TRUE(run->carCaptureComplete);
    EXPECT_TRUE(road->spawnCopChaseStartingBarrier);
    EXPECT_EQ(run->GetCurrentPattern(), PatternMode::Roadblock);
}

TEST_F(CaptureChase, EveryLandingCalmsThePoliceBarInAChaseOrNot) {
    BuildChase();
    for (bool chase : {false, true}) {
        if (chase) MountCapturable();
        // Starting a chase also sets the bar to 0.9, so the drop to 0.01 has to come from the
        // landing call below, in both passes.
        run->policeBarValue = 0.9f;
        run->LandedDuringNormalCopChase();
        EXPECT_FLOAT_EQ(run->policeBarValue, 0.01f) << chase;
    }
}

TEST_F(CaptureChase, ARemovedSportsCarThatWasNeverRiddenIsReported) {
    BuildChase();
    Vehicle* car = PlaceCapturable(run->GetPlayerPositionZ() + 60, 3);
    // Marks the lane as taken by hand. Removing the car that was never ridden has to free the lane
    // again and report the loss, or the lane would stay blocked for a car that no longer exists.
    run->isSportsCarLaneClear = false;
    traffic->DestroyVehicle(&car->transform());
    EXPECT_TRUE(run->GetIsSportsCarLaneClear());
    EXPECT_TRUE(run->GetSportsCarToMountWasDestroyed());
}

}  // namespace
