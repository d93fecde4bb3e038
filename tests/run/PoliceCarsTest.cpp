// The police cars and pieces of the chase, from the shipped templates: the
// trailing car's gap and lane, the back-sliding car's lane, skid and stop, the
// front-sliding car, blockade rows, spike strips, the red lane and the broken
// barrier.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "ChaseFixture.h"
#include "platform/Mathf.h"
#include "platform/TextResources.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "platform/render/Renderer.h"
#include "run/FrontSlidingCop.h"
#include "run/Obstacle.h"
#include "run/PoliceBlockade.h"
#include "run/RedLane.h"
#include "run/SpikesAnimation.h"

namespace {

// Shared ground for the chase pieces: a chase is built, a piece is placed relative to the player,
// and frames run until it changes state. Distances are checked as narrow windows, since a change
// shows up on the first frame after its threshold is crossed.
class PoliceCars : public ChaseFixture {
protected:
    // A capture chase with the director off: the tests place the pieces.
    void StartQuietChase() {
        BuildChase();
        MountCapturable();
        // Cleared last, once the chase is built and the capturable car is mounted, so both are in
        // place when the director goes quiet.
        director->copChaseStarted = false;
    }
    // While it celebrates the ridden car takes no harm from police cars.
    void ProtectRiddenCar() { run->carCelebrations = true; }
    // x is a position on the road, while dz is measured from where the player is at this moment;
    // the gap shrinks as the player drives on.
    engine::SceneObject* Place(const std::string& name, float x, float dz, const char* group) {
        return engine::Instantiate(name, {x, 0, run->GetPlayerPositionZ() + dz}, engine::Quaternion::Identity(),
                                   &Group(group)->transform());
    }
    float LaneCenter(int lane) const { return traffic->GetLaneCenter(static_cast<float>(lane)); }
    // Returns -1 for a car that stands more than a centimetre from all four lane centres, so a
    // misplaced car shows up as a wrong lane in the checks.
    int LaneOf(float x) const {
        for (int lane = 0; lane < 4; ++lane)
            if (std::fabs(LaneCenter(lane) - x) < 0.01f) return lane;
        return -1;
    }
    // Turns seconds into a frame limit at 60 per second, so 15 s allows 900 frames, and callers
    // assert that the condition came true within it.
    template <class F> bool SecondsUntil(F&& condition, float seconds) {
        return FramesUntil(std::forward<F>(condition), static_cast<int>(seconds * 60));
    }
};

// ---------------------------------------------------------------- trailing car

struct GapCase {
    const char* name;
    float bar;
    float x;    // the ridden vehicle's x
    float gap;  // from the trailing car's front to the ridden vehicle's rear
    float copX;
};

class TrailingCar : public PoliceCars, public ::testing::WithParamInterface<GapCase> {};

TEST_P(TrailingCar, SitsBehindTheRiddenVehicleByThePoliceBar) {
    const GapCase c = GetParam();
    BuildChase();
    run->policeBarValue = c.bar;
    run->policeBarWaitTime = 1e6f;  // the bar holds
    engine::Transform* ridden = traffic->GetMountedVehicle();
    const engine::Vector3 p = ridden->position();
    // Changes x alone, so the gap along the road is not disturbed by the move.
    ridden->SetPosition({c.x, p.y, p.z});
    // Six seconds give the car time to settle at its gap and its lane before it is measured.
    engine::Engine::Get().RunSeconds(6, kFrame);
    engine::Transform& cop = director->GetFollowingCopScript()->transform();
    const float rear = ridden->Find("StartPoint")->position().z;
    // Measured from the vehicle's StartPoint, its rear, to the police car's EndPoint, its front,
    // so the lengths of both cars are left out.
    EXPECT_NEAR(rear - cop.Find("EndPoint")->position().z, c.gap, 0.05f);
    EXPECT_NEAR(cop.position().x, c.copX, 0.01f);
    EXPECT_EQ(cop.position().y, 0);
}

// The shipped trailing car: 12 m behind at bar 0, 4 m at bar 1; it keeps to the middle two lanes.
INSTANTIATE_TEST_SUITE_P(Bars, TrailingCar,
                         ::testing::Values(GapCase{"Calm", 0.01f, 3.65f, 11.92f, 3.65f},
                                           GapCase{"Half", 0.5f, -3.65f, 8, -3.65f},
                                           GapCase{"Chase", 0.9f, 3.65f, 4.8f, 3.65f},
                                           GapCase{"LeftLaneClamped", 0.9f, -10.95f, 4.8f, -4},
                                           GapCase{"RightLaneClamped", 0.01f, 10.95f, 11.92f, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// A death reason with the place the trailing car then takes up: a point behind the player and the
// bar value that sets the gap from that point.
struct FallCase {
    const char* reason;
    float behind;  // the reference point behind the player
    float bar;     // the bar the car eases to
};

class TrailingCarAfterAFall : public PoliceCars, public ::testing::WithParamInterface<FallCase> {};

TEST_P(TrailingCarAfterAFall, ClosesInOrFallsBackByTheDeathReason) {
    const FallCase c = GetParam();
    BuildChase();
    // The jump takes the player off the vehicle, so the car must place itself by the player and
    // not by a ridden car.
    run->Jump({0, 30});
    run->almostDead = true;  // a fatal event is pending and no vehicle is ridden
    run->SetDeathReason(c.reason);
    engine::Engine::Get().RunSeconds(8, kFrame);
    FollowingCop* cop = director->GetFollowingCopScript();
    EXPECT_NEAR(cop->currentCopBarValue, c.bar, 0.01f);
    const float playerZ = GameplayManager::playerTransform->position().z;
    // Uses the car's own far and near offsets. With 12 and 4 m, a bar of 0.8 gives 5.6 m behind
    // the player, and 0.01 gives 11.92 m behind a point 30 m further back.
    const float gap = engine::Mathf::Lerp(cop->backDistanceOffset, cop->endDistanceOffset, cop->currentCopBarValue);
    EXPECT_NEAR(cop->transform().Find("EndPoint")->position().z, playerZ - c.behind - gap, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Reasons, TrailingCarAfterAFall,
                         ::testing::Values(FallCase{"cop-car-collision", 30, 0.01f},  // rammed: falls back
                                           FallCase{"missed-jump", 0, 0.8f}));        // closes in

TEST_F(PoliceCars, InTheAirTheTrailingCarFallsBackToItsFarGap) {
    BuildChase();
    run->policeBarValue = 0.9f;
    run->policeBarWaitTime = 1e6f;
    // A second of riding lets the bar value settle at 0.9, the starting point of the check after
    // the jump.
    Frames(60);
    FollowingCop* cop = director->GetFollowingCopScript();
    run->Jump({0, 30});
    Frames(1);
    // The old value keeps a weight of one frame's time, so the bar drops nearly to its low end at
    // once: 0.01 + 0.89 / 60 is about 0.025.
    EXPECT_FLOAT_EQ(cop->currentCopBarValue, engine::Mathf::Lerp(0.01f, 0.9f, kFrame));
    EXPECT_NEAR(cop->currentValueToSet, GameplayManager::playerTransform->position().z + cop->lastVehicleStartPoint,
                1.5f);
}

TEST_F(PoliceCars, TheTrailingCarKnocksOverTheObstaclesItMeets) {
    BuildChase();
    engine::Transform& cop = director->GetFollowingCopScript()->transform();
    engine::SceneObject* cones = engine::Instantiate("ObstacleCones", cop.position(), engine::Quaternion::Identity(),
                                                     &Group("ObstaclesGroup")->transform());
    // The cones are destroyed during the frames below; a Ref then reads null, where the plain
    // pointer would be left dangling.
    engine::Ref<engine::SceneObject> ref(cones);
    Frames(3);
    EXPECT_EQ(ref.Get(), nullptr);
}

// ---------------------------------------------------------------- back-sliding car

TEST_F(PoliceCars, ABackSlidingCarNeverTakesTheTrailingCarsLane) {
    StartQuietChase();
    // The two middle lanes are the ones the trailing car keeps to.
    for (int trailingLane : {1, 2}) {
        director->SetFollowingCopLane(trailingLane);
        std::set<int> lanes;
        // The lane is drawn at random, so 40 cars are made to let each of the three free lanes
        // turn up.
        for (int i = 0; i < 40; ++i) {
            engine::SceneObject* car = engine::Instantiate("PoliceCarBackSliding");
            // No position or parent is passed in, so the car itself must join the group and start
            // 30 m behind the player.
            EXPECT_EQ(car->transform().parent(), &Group("CopVehiclesGroup")->transform());
            EXPECT_NEAR(car->transform().position().z, run->GetPlayerPositionZ() - 30, 0.01f);
            lanes.insert(LaneOf(car->transform().position().x));
            engine::SceneObject::DestroyImmediate(car);
        }
        std::set<int> expected = {0, 1, 2, 3};
        expected.erase(trailingLane);
        // Comparing whole sets checks both sides: the trailing car's lane is absent and every
        // other lane was used. A car between lanes would add -1 and fail too.
        EXPECT_EQ(lanes, expected) << trailingLane;
    }
}

TEST_F(PoliceCars, ABackSlidingCarOvertakesThenSkidsAcrossAndStops) {
    StartQuietChase();
    ProtectRiddenCar();
    BackSlidingCop* cop = engine::Instantiate("PoliceCarBackSliding")->GetComponent<BackSlidingCop>();
    // The alert is destroyed partway through, so it is watched through a Ref of its own.
    engine::Ref<engine::SceneObject> alert(cop->myAlert.Get());
    ASSERT_NE(alert.Get(), nullptr);
    Frames(1);
    EXPECT_EQ(cop->copState, BackSlidingCopState::ComingStraight);
    // The speed is added to that of the ridden car, so the police car gains on the player however
    // fast the ride is.
    EXPECT_FLOAT_EQ(cop->currentSpeed, Ridden()->GetCurrentSpeed() + BackSlidingCop::kOvertakeSpeed);

    ASSERT_TRUE(SecondsUntil([&] { return cop->copState == BackSlidingCopState::Sliding; }, 15));
    const engine::Vector3 at = cop->transform().position();
    const engine::Vector3 player = run->GetPlayerPosition();
    // The skid starts once the car is 20 m ahead; the 2 m above that allow for the distance
    // covered in the frame that notices it.
    EXPECT_GT(at.z, player.z + 20);
    EXPECT_LT(at.z, player.z + 22);
    EXPECT_FLOAT_EQ(cop->wantedRotation, at.x < player.x ? 90 : -90);  // turned towards the player's side
    EXPECT_FALSE(cop->forcedLaneSwitcher->activeSelf());
    Frames(1);
    EXPECT_EQ(alert.Get(), nullptr);

    ASSERT_TRUE(SecondsUntil([&] { return cop->copState == BackSlidingCopState::Stopping; }, 3));
    engine::Rigidbody* body = cop->GetComponent<engine::Rigidbody>();
    // Stopping turns gravity on and locks tilting about x and z, so the car can still spin on the
    // road but not roll over.
    EXPECT_TRUE(body->useGravity);
    EXPECT_TRUE(body->freezeRotationX && body->freezeRotationZ);
    EXPECT_TRUE(cop->destroyRearObjects->enabled());
    // Stopped, it waits for the rear clean-up once the player has passed it.
    engine::Ref<BackSlidingCop> stopped(cop);
    const float speed = cop->currentSpeed;
    Frames(20);
    ASSERT_NE(stopped.Get(), nullptr);
    EXPECT_LT(cop->currentSpeed, speed);
    EXPECT_EQ(cop->transform().position().y, 0);
    // The car has slowed, so the player passes it, and the rear clean-up must then remove it
    // within ten seconds.
    ASSERT_TRUE(SecondsUntil([&] { return stopped.Get() == nullptr; }, 10));
}

TEST_F(PoliceCars, ABackSlidingCarGivesUpTenMetresBeforeTheEndOfTheChaseStretch) {
    StartQuietChase();
    ProtectRiddenCar();
    run->currentPatternDistance = run->GetPlayerPositionZ() - 5;  // the stretch ends just ahead of the car
    BackSlidingCop* cop = engine::Instantiate("PoliceCarBackSliding")->GetComponent<BackSlidingCop>();
    engine::Ref<engine::SceneObject> alert(cop->myAlert.Get());
    ASSERT_TRUE(SecondsUntil([&] { return cop->barrierReached; }, 10));
    // The car gives up as soon as it is within 10 m of the end barrier, and so past that distance
    // minus 10.
    EXPECT_GT(cop->transform().position().z, run->GetCopChaseEndingBarrierDistanceValue() - 10);
    Frames(1);
    EXPECT_TRUE(cop->disabled);
    const float speed = cop->currentSpeed;
    engine::Engine::Get().RunSeconds(3, kFrame);
    // After three seconds less than a hundredth of the speed is left; the state still reads
    // ComingStraight because giving up skips the skid.
    EXPECT_LT(cop->currentSpeed, speed * 0.01f);
    EXPECT_EQ(cop->copState, BackSlidingCopState::ComingStraight);  // it never skids
    EXPECT_EQ(alert.Get(), nullptr);
}

TEST_F(PoliceCars, ABackSlidingCarThatGaveUpStaysDisabledWhenTheChaseResumes) {
    StartQuietChase();
    BackSlidingCop* cop = engine::Instantiate("PoliceCarBackSliding")->GetComponent<BackSlidingCop>();
    Frames(1);
    // A single frame with a fatal event pending is enough to disable the car; clearing the flag
    // afterwards must not bring it back.
    run->almostDead = true;
    Frames(1);
    EXPECT_TRUE(cop->disabled);
    run->almostDead = false;
    const float z = cop->transform().position().z;
    engine::Engine::Get().RunSeconds(3, kFrame);
    EXPECT_TRUE(cop->disabled);
    // Less than 30 m in 3 s is an average below 10 m/s, and the overtaking speed would have taken
    // it much further.
    EXPECT_LT(cop->transform().position().z - z, 30);  // it coasted to a halt instead of chasing on
}

// ---------------------------------------------------------------- front-sliding car

struct SlideCase {
    const char* name;
    int carLane;
    int playerLane;
    bool stopsLevel;  // level with the player, else when its second of sliding is over
};

class FrontSliding : public PoliceCars, public ::testing::WithParamInterface<SlideCase> {};

// Follows one car through all its states: waiting as a ghost, solid within 100 m, sliding within
// 40 m, then stopping either level with the player or after a second.
TEST_P(FrontSliding, TurnsSolidAt100MetresAndSlidesAt40) {
    const SlideCase c = GetParam();
    StartQuietChase();
    ProtectRiddenCar();
    // Holding the game speed at 1 keeps the approach even, so a frame's travel stays inside the 2
    // m windows checked below.
    run->EnableCopChaseSpeedIncrease(false);
    run->gameSpeed = 1;
    engine::Transform* ridden = traffic->GetMountedVehicle();
    ridden->SetPosition({LaneCenter(c.playerLane), 0, ridden->position().z});
    // 150 m is beyond the 100 m threshold, so the car is sure to be seen waiting first.
    engine::SceneObject* car = Place("PoliceCarFrontSliding", LaneCenter(c.carLane), 150, "CopVehiclesGroup");
    FrontSlidingCop* cop = car->GetComponent<FrontSlidingCop>();
    cop->SetOrientation(c.carLane);
    // A car on the left edge faces right at 90 degrees; one on the right edge faces left, and -90
    // reads back as 270.
    EXPECT_NEAR(car->transform().localEulerAngles().y, c.carLane == 0 ? 90 : 270, 0.01f);
    engine::Collider* collider = car->GetComponent<engine::Collider>();
    engine::Rigidbody* body = car->GetComponent<engine::Rigidbody>();
    // Reads both positions on every call, since the player closes in while the car waits.
    auto ahead = [&] { return car->transform().position().z - run->GetPlayerPositionZ(); };

    Frames(1);
    EXPECT_EQ(cop->frontSlidingCopState, FrontSlidingCopState::Waiting);
    // While it waits the car is a kinematic trigger, so it can neither block nor be pushed; both
    // flags flip when it turns solid.
    EXPECT_TRUE(collider->isTrigger);
    EXPECT_TRUE(body->isKinematic);
    ASSERT_TRUE(SecondsUntil([&] { return cop->frontSlidingCopState != FrontSlidingCopState::Waiting; }, 5));
    EXPECT_LT(ahead(), 100);
    EXPECT_GT(ahead(), 98);
    EXPECT_FALSE(collider->isTrigger);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_EQ(cop->frontSlidingCopState, FrontSlidingCopState::WaitingToSlide);
    // Compared exactly: turning solid must not shift the car sideways before its slide.
    EXPECT_EQ(car->transform().position().x, LaneCenter(c.carLane));

    ASSERT_TRUE(SecondsUntil([&] { return cop->frontSlidingCopState == FrontSlidingCopState::Sliding; }, 5));
    EXPECT_LT(ahead(), 40);
    EXPECT_GT(ahead(), 38);
    const float startX = car->transform().position().x;
    int slidingFrames = 0;
    // The limit of 120 frames ends the loop even if the car never stops, and the state check after
    // it then fails.
    while (cop->frontSlidingCopState == FrontSlidingCopState::Sliding && slidingFrames < 120) {
        Frames(1);
        ++slidingFrames;
    }
    EXPECT_EQ(cop->frontSlidingCopState, FrontSlidingCopState::Stopping);
    const float x = car->transform().position().x;
    // The sign makes movement away from the car's own edge positive: lane 0 must move towards
    // larger x and lane 3 towards smaller x.
    EXPECT_GT((x - startX) * (c.carLane == 0 ? 1 : -1), 1);  // it slid across, away from its edge
    if (c.stopsLevel) {
        EXPECT_LT(std::fabs(x - LaneCenter(c.playerLane)), 1);
        EXPECT_LT(slidingFrames, 60);
    } else {
        // One second of sliding is 60 frames, with two more allowed for the frames on which the
        // state changes.
        EXPECT_GE(slidingFrames, 60);
        EXPECT_LE(slidingFrames, 62);
    }
    // Stopping brakes hard (the player soon passes the car and the rear clean-up takes it).
    const float speed = cop->currentSpeed;
    Frames(10);
    EXPECT_LT(cop->currentSpeed, speed * 0.1f);
}

// From lane 0 the player's lane 3 is too far to reach in a second, so time ends the slide. From
// lane 3 to lane 2 is one lane, so the car draws level first.
INSTANTIATE_TEST_SUITE_P(Lanes, FrontSliding,
                         ::testing::Values(SlideCase{"FromTheLeftEdgeForItsSecond", 0, 3, false},
                                           SlideCase{"FromTheRightEdgeUntilLevel", 3, 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PoliceCars, AFrontSlidingCarBrakesToAHaltOnceTheChaseIsOver) {
    StartQuietChase();
    // At 200 m the car stays outside its 100 m threshold and keeps waiting, so the speed can be
    // lost to braking alone.
    engine::SceneObject* car = Place("PoliceCarFrontSliding", LaneCenter(0), 200, "CopVehiclesGroup");
    engine::Ref<FrontSlidingCop> cop(car->GetComponent<FrontSlidingCop>());
    // Given by hand because a waiting car has no slide to gain speed from; it must fall from 15 to
    // under 0.05 in 1.5 s.
    cop->currentSpeed = 15;
    run->copChaseState = CopChaseState::NotStarted;
    engine::Engine::Get().RunSeconds(1.5f, kFrame);
    ASSERT_NE(cop.Get(), nullptr);
    EXPECT_LT(cop->currentSpeed, 0.05f);
    EXPECT_EQ(cop->frontSlidingCopState, FrontSlidingCopState::Waiting);
}

// ---------------------------------------------------------------- blockades

TEST_F(PoliceCars, ABlockadeRowHasExactlyOneLiveCar) {
    StartQuietChase();
    std::set<int> picked;
    for (const char* row : {"PoliceBlockadeA", "PoliceBlockadeB"})
        for (int i = 0; i < 12; ++i) {
            engine::SceneObject* blockade = Place(row, 0, 200, "ObstaclesGroup");
            // Passing true includes inactive children, so the count of three covers the whole row.
            const std::vector<FrontSlidingCop*> cars = blockade->GetComponentsInChildren<FrontSlidingCop>(true);
            ASSERT_EQ(cars.size(), 3u);
            int live = 0;
            for (int k = 0; k < 3; ++k) {
                engine::SceneObject& car = cars[k]->sceneObject();
                // All cars in a row are solid from the start, unlike a lone front-sliding car,
                // which is a trigger until the player is near.
                EXPECT_FALSE(car.GetComponent<engine::Collider>()->isTrigger);
                const bool isLive = cars[k]->enabled();
                // The live car can be moved by physics; the other two are kinematic and stand fast
                // as part of the barrier.
                EXPECT_EQ(car.GetComponent<engine::Rigidbody>()->isKinematic, !isLive);
                if (isLive) {
                    ++live;
                    picked.insert(k);
                    EXPECT_EQ(cars[k]->frontSlidingCopState, FrontSlidingCopState::Waiting);
                }
            }
            EXPECT_EQ(live, 1);
            // Taken before the frame runs, because the component deletes itself once the live car
            // is chosen while the row stays.
            engine::Ref<PoliceBlockade> component(blockade->GetComponent<PoliceBlockade>());
            Frames(1);
            EXPECT_EQ(component.Get(), nullptr);  // it removes itself
            engine::SceneObject::DestroyImmediate(blockade);
        }
    EXPECT_EQ(picked, (std::set<int>{0, 1, 2}));
}

TEST_F(PoliceCars, ABlockadeWithoutCarsIsLoggedAndRemoved) {
    StartQuietChase();
    engine::TextResources::SetOverride(engine::Templates::ResourcePath("EmptyBlockade"),
                                       R"({"components": [{"component": "PoliceBlockade"}]})");
    // Templates are cached, so the cache is emptied for the override to be read, and again at the
    // end so that later tests get the shipped ones.
    engine::Templates::ClearCache();
    engine::SceneObject* blockade = Place("EmptyBlockade", 0, 200, "ObstaclesGroup");
    ASSERT_NE(blockade, nullptr);
    engine::Ref<PoliceBlockade> component(blockade->GetComponent<PoliceBlockade>());
    Frames(1);
    EXPECT_EQ(component.Get(), nullptr);
    EXPECT_TRUE(
        engine::DebugLog::CapturedContains("PoliceBlockade on 'EmptyBlockade(Clone)': the row has no police cars"));
    engine::TextResources::ClearOverrides();
    engine::Templates::ClearCache();
}

// ---------------------------------------------------------------- spikes, red lane, broken barrier

TEST_F(PoliceCars, ASpikeStripUnfoldsWithin100MetresAndThenHidesItsAlert) {
    StartQuietChase();
    ProtectRiddenCar();
    // 160 m leaves room for half a second of riding in which the strip must stay folded, still
    // beyond 100 m.
    engine::SceneObject* strip = Place("SpikeStripRight", 0, 160, "ObstaclesGroup");
    engine::Transform* spikes = strip->transform().Find("Spikes");
    // A plain reference will do here: this alert is switched off when the strip is open, not
    // destroyed.
    engine::SceneObject& alert = strip->transform().Find("Alert")->sceneObject();
    SpikesAnimation* animation = spikes->sceneObject().GetComponent<SpikesAnimation>();
    const float folded = spikes->localScale().x;
    EXPECT_LT(folded, 0.1f);
    Frames(30);
    EXPECT_EQ(spikes->localScale().x, folded);
    EXPECT_TRUE(alert.activeSelf());
    ASSERT_TRUE(SecondsUntil([&] { return animation->animationStarted; }, 5));
    EXPECT_LT(strip->transform().position().z, run->GetPlayerPositionZ() + 100);
    Frames(5);
    EXPECT_GT(spikes->localScale().x, folded);
    // The alert must outlast the start of the unfolding; it goes when the spikes are at nearly
    // full width.
    EXPECT_TRUE(alert.activeSelf());
    ASSERT_TRUE(SecondsUntil([&] { return !alert.activeSelf(); }, 2));
    EXPECT_GT(spikes->localScale().x, 0.99f);
}

TEST_F(PoliceCars, TheRedLanePulsesBetweenAFaintRedAndClear) {
    StartQuietChase();
    ProtectRiddenCar();
    BackSlidingCop* cop = engine::Instantiate("PoliceCarBackSliding")->GetComponent<BackSlidingCop>();
    engine::Renderer* renderer = cop->myAlert->GetComponent<engine::Renderer>();
    // The pulse writes to the material's colour, so a shared material would make everything else
    // using it pulse as well.
    ASSERT_TRUE(renderer->HasMaterialInstance());  // its own material
    // Start at the opposite ends of the alpha range, so the samples themselves set both extremes.
    float low = 1, high = 0;
    for (int i = 0; i < 90; ++i) {  // 1.5 s: more than one pulse
        Frames(1);
        const engine::Color c = renderer->material().color();
        EXPECT_EQ(c.r, 1);
        EXPECT_EQ(c.g, 0);
        low = std::min(low, c.a);
        high = std::max(high, c.a);
    }
    // The colour stays red while alpha swings between 0 and 0.25, so the lane is fully clear at
    // one end and faint at the other.
    EXPECT_LT(low, 0.01f);
    EXPECT_GT(high, 0.24f);
    EXPECT_LE(high, 0.25f);
}

TEST_F(PoliceCars, ABrokenBarrierPlaysOneOfItsThreeHitAnimations) {
    StartQuietChase();
    std::set<std::string> played;
    // The animation is drawn at random; 30 barriers let all three appear.
    for (int i = 0; i < 30; ++i) {
        engine::SceneObject* pieces = engine::Instantiate("BrokenBarrier");
        const engine::Animator* animator = pieces->GetComponent<engine::Animator>();
        int set = 0;
        // Adds up the counts of all three triggers, so a total of 1 means one animation was
        // started, and started once, as the pieces were created.
        for (const char* trigger : {"hit1", "hit2", "hit3"}) set += animator->TriggerCount(trigger);
        EXPECT_EQ(set, 1);
        played.insert(animator->lastTrigger());
        engine::SceneObject::DestroyImmediate(pieces);
    }
    EXPECT_EQ(played, (std::set<std::string>{"hit1", "hit2", "hit3"}));
}

TEST_F(PoliceCars, TheRoadblockBreaksUnderTheCapturedCar) {
    StartQuietChase();
    engine::SceneObject* roadblock = Place("CopChaseRoadblock", 0, 60, "ObstaclesGroup");
    const engine::Transform* barrier = roadblock->transform().Find("Barrier2");  // the player's lane
    // The barrier is destroyed on impact, so the wait below watches a Ref rather than the pointer
    // from Find.
    engine::Ref<engine::SceneObject> barrierRef(&barrier->sceneObject());
    ASSERT_TRUE(SecondsUntil([&] { return barrierRef.Get() == nullptr; }, 4));
    // Breaking through starts the celebration, during which the ridden car takes no harm, so its
    // health must still be full.
    EXPECT_TRUE(run->GetCarCelebrations());
    EXPECT_NE(Ridden(), nullptr);  // the car broke through whole
    EXPECT_EQ(Ridden()->currentHealth, Ridden()->totalHealth);
    EXPECT_NE(engine::SceneObject::Find("BrokenBarrier(Clone)"), nullptr);
}

}  // namespace
