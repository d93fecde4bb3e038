// Rider patience: the warning blink, the three shakes with their icons and
// waits, the throw-off through the pivot, the held patience and the jump
// strength of the Jump upgrade.
#include <cmath>

#include "RoadFixture.h"
#include "data/SportsCarInventory.h"
#include "run/ForcedJumpRotater.h"
#include "run/Vehicle.h"
#include "run/VehicleManager.h"
#include "run/WTFAngry.h"

namespace {

// Drives one ridden vehicle's patience by hand. Ride steps it and runs the frames, and Observe
// notes when blinks, shakes and the throw-off first appear, so the tests can compare recorded
// times after the ride.
class Patience : public RoadFixture {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        // The three icon templates differ in name alone, so the name of the current icon tells
        // which warning the vehicle has reached.
        for (int i = 1; i <= 3; ++i)
            DefineTemplate("TestIcon" + std::to_string(i),
                           R"({"name":"TestIcon)" + std::to_string(i) +
                               R"(","components":[{"component":"WTFAngry","myType":1}]})");
        DefineTemplate("TestPivot", R"({"name":"TestPivot","components":[{"component":"ForcedJumpRotater"}]})");
        // The run starts after the templates are defined, so every name used later can already be
        // found.
        StartRun();
        SettleRun();
        engine::SceneObject* holder = engine::SceneObject::Create("TrafficStandIn");
        holder->SetActive(false);
        traffic = holder->AddComponent<VehicleManager>();
        traffic->forcedJumpRotater = {"TestPivot"};
        GameplayManager::vehicleManager = traffic;
    }

    // Builds a vehicle, mounts the rider on it and registers it as the mounted one. crossLimit is
    // the number of shakes it allows before the throw-off.
    Vehicle* MakeRiddenVehicle(int crossLimit = 3) {
        engine::SceneObject* object = engine::SceneObject::Create("Ridden");
        engine::SceneObject::Create("WTFGroup", &object->transform());
        engine::SceneObject::Create("EndPoint", &object->transform())->transform().SetLocalPosition({0, 0, 2});
        // Creation is held while the shake limit and icon names are filled in, so the component
        // comes to life with these values and not its defaults.
        engine::Engine::Get().HoldCreation();
        Vehicle* v = object->AddComponent<Vehicle>();
        v->angryLimitCrossLimit = crossLimit;
        v->iconWarningFirst = {"TestIcon1"};
        v->iconWarningTwo = {"TestIcon2"};
        v->iconWarningThird = {"TestIcon3"};
        engine::Engine::Get().ReleaseCreation();
        v->SetEnabled(false);  // the test drives the patience step itself
        v->MountVehicle(false);
        traffic->currentMounted = &object->transform();
        return v;
    }

    // Runs the ridden vehicle's patience for `seconds`, a frame at a time.
    void Ride(Vehicle* v, float seconds) {
        // The small margin keeps float rounding from adding a frame when the summed time ends a
        // hair below the requested seconds.
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) {
            // Patience stops once the rider is off or thrown, but the frames and the clock go on,
            // which lets the pivot keep rolling after a throw.
            if (v->IsMounted() && !v->forceJumped) v->PatienceStep(kFrame);
            Frames(1);
            clock += kFrame;
            Observe(v);
        }
    }

    // Called after each frame; it detects changes by comparing the vehicle with what has been
    // recorded so far.
    void Observe(Vehicle* v) {
        WTFAngry* icon = v->wtfAngry ? v->wtfAngry->GetComponent<WTFAngry>() : nullptr;
        // An icon blinks for many frames but is recorded once, because lastBlinking remembers it;
        // the next warning brings a different icon and so a new entry.
        if (icon && icon->IsBlinking() && lastBlinking.Get() != icon) {
            blinkTimes.push_back(clock);
            lastBlinking = icon;
        }
        // The number of recorded shakes serves as the last seen count. The throw-off sets the
        // vehicle's count back to 0, which is below the recorded number, so nothing is added
        // afterwards.
        if (v->angryLimitCrossedCount > static_cast<int>(shakeTimes.size())) {
            shakeTimes.push_back(clock);
            amplitudes.push_back(v->bullRotationSinMultiplier);
            icons.push_back(v->wtfAngry ? v->wtfAngry->name() : "");
        }
        if (v->forceJumped && throwTime < 0) throwTime = clock;
    }

    VehicleManager* traffic = nullptr;
    float clock = 0;
    std::vector<float> blinkTimes, shakeTimes, amplitudes;
    std::vector<std::string> icons;
    // Negative until the throw-off, so Observe keeps the first frame on which it was seen.
    float throwTime = -1;
    engine::Ref<WTFAngry> lastBlinking;
};

// Three frames at 60 per second, or 0.05 s.
constexpr float kTol = 3 * (1.0f / 60.0f);

TEST_F(Patience, BlinksShakesThreeTimesAndThrowsTheRiderOff) {
    Vehicle* v = MakeRiddenVehicle();
    ASSERT_NE(v->wtfAngry.Get(), nullptr) << "the first icon comes with the mount";
    EXPECT_FLOAT_EQ(v->wtfRotationSinMultiplier, 2.5f) << "landing wobble";
    // 22 s lies between the third shake at 21 and the throw-off at 23, so all shakes are recorded
    // while the rider is still on.
    Ride(v, 22);
    ASSERT_EQ(blinkTimes.size(), 3u);
    // Each blink leads its shake by one second: 9 before 10, 15 before 16, 20 before 21.
    EXPECT_NEAR(blinkTimes[0], 9, kTol);
    EXPECT_NEAR(blinkTimes[1], 15, kTol);
    EXPECT_NEAR(blinkTimes[2], 20, kTol);
    ASSERT_EQ(shakeTimes.size(), 3u);
    const float expected[3] = {10, 16, 21};
    const float amplitude[3] = {4.5f, 5, 5.5f};
    // A shake brings the icon of the next warning, so the first shows the second icon; after the
    // third shake none is left and the name is empty.
    const char* icon[3] = {"TestIcon2(Clone)", "TestIcon3(Clone)", ""};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(shakeTimes[i], expected[i], kTol) << "shake " << i + 1;
        EXPECT_FLOAT_EQ(amplitudes[i], amplitude[i]) << "shake " << i + 1;
        EXPECT_EQ(icons[i], icon[i]) << "shake " << i + 1;
    }
    // The first shake at 10 s lifts the limit to 10000, and it goes on draining by 1 per second:
    // at 22 s it is 10000 - 12 = 9988.
    EXPECT_NEAR(v->angryLimit, 10000 - (clock - 10), 0.5f) << "never runs out twice";
    Ride(v, 3);
    EXPECT_NEAR(throwTime, 23, kTol);
    EXPECT_EQ(v->angryLimitCrossedCount, 0);
    // The throw-off hangs the vehicle under the pivot, so the pivot is found through the vehicle's
    // parent.
    ForcedJumpRotater* pivot = v->transform().parent()->sceneObject().GetComponent<ForcedJumpRotater>();
    ASSERT_NE(pivot, nullptr);
    EXPECT_EQ(pivot->rotaterState, ForcedJumpRotater::RotaterState::Rolling);
    EXPECT_LT(pivot->vehicleCurrentSpeed, 1) << "the pivot rolls to a stop";
}

class PatienceLimits : public Patience, public ::testing::WithParamInterface<std::pair<int, float>> {};

// With a limit of 1 or 2 the rider is thrown when the next shake would have come, at 16 or 21 s,
// and that moment is not counted as a shake. With 3 the throw-off follows two seconds after the
// last shake.
TEST_P(PatienceLimits, TheShakeCountDecidesWhenTheRiderIsThrown) {
    const auto [limit, throwAt] = GetParam();
    Vehicle* v = MakeRiddenVehicle(limit);
    Ride(v, throwAt + 1);
    EXPECT_NEAR(throwTime, throwAt, kTol);
    EXPECT_EQ(static_cast<int>(shakeTimes.size()), limit);
}

INSTANTIATE_TEST_SUITE_P(Limits, PatienceLimits,
                         ::testing::Values(std::pair{1, 16.0f}, std::pair{2, 21.0f}, std::pair{3, 23.0f}));

TEST_F(Patience, HoldsDuringAHeadStartAndTheResumeCountdown) {
    Vehicle* v = MakeRiddenVehicle();
    run->headstartMode = true;
    EXPECT_FLOAT_EQ(v->angryLimit, 10) << "before";
    Ride(v, 0.5f);
    EXPECT_TRUE(run->GetHeadStartMode()) << v->angryLimit << " " << engine::Time::TimeScale() << " "
                                         << run->GetAfterResumeCountdown();
    Ride(v, 1.5f);
    EXPECT_FLOAT_EQ(v->angryLimit, 10);
    run->headstartMode = false;
    // The head start is switched off first, so this stretch shows that the countdown holds
    // patience by itself.
    run->SetAfterResumeCountdown(true);
    Ride(v, 2);
    EXPECT_FLOAT_EQ(v->angryLimit, 10);
    run->SetAfterResumeCountdown(false);
    // Draining resumes at 1 per second, from 10 to 8, and the held seconds are not made up for.
    Ride(v, 2);
    EXPECT_NEAR(v->angryLimit, 8, 1e-3f);
}

TEST_F(Patience, AWreckThrowsAtOnceWithoutThePivot) {
    Vehicle* v = MakeRiddenVehicle();
    v->ForceJumpStart(false);
    EXPECT_TRUE(v->forceJumped);
    EXPECT_EQ(v->GetMountedState(), MountedState::Justleft);
    EXPECT_EQ(v->transform().parent(), nullptr);
    // Passing true asks for the throw through the pivot; a parent appearing now would mean the
    // second request had been carried out.
    v->ForceJumpStart(true);
    EXPECT_EQ(v->transform().parent(), nullptr) << "a second request is ignored";
}

TEST_F(Patience, TheJumpUpgradeStrengthensTheJumpByTheRemainingPatience) {
    Vehicle* v = MakeRiddenVehicle();
    EXPECT_FLOAT_EQ(v->GetJumpUpgradeMultiplier(), 1);
    SportsCarDataPtr car = InventoryManager::SportsCars()->GetCarForID(v->GetVehicleID());
    ASSERT_NE(car, nullptr);
    auto level = std::make_shared<CarCollectionUpgrade>();
    level->id = static_cast<int>(CarCollectionUpgradesIDs::Jump);
    level->reward = 0.2f;
    // The car's levels are replaced by this single one, and level 0 selects it.
    car->upgrades = {level};
    car->currentLevel = 0;
    // The values fit 1 + reward + remaining patience / 100: here 1 + 0.2 + 0.1 = 1.3, and with a
    // limit of 150000 below 1 + 0.2 + 1500 = 1501.2, so the bonus has no cap in this range.
    EXPECT_NEAR(v->GetJumpUpgradeMultiplier(), 1.3f, 1e-5f);
    v->angryLimit = 150000;
    EXPECT_NEAR(v->GetJumpUpgradeMultiplier(), 1501.2f, 1e-2f);
}

}  // namespace
