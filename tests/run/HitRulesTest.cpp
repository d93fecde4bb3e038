// Hits: obstacles by their health reduction, traffic and police contacts,
// the contact filters, head-starts and the celebration, spikes, the obstacle
// only the ridden vehicle breaks, and the sink hole.
#include <cmath>

#include "RoadFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "run/DamageParticleManagerController.h"
#include "run/Obstacle.h"
#include "run/RunLayers.h"
#include "run/Vehicle.h"
#include "run/VehicleManager.h"
#include "run/VehicleSinkHoleAnimation.h"

namespace {

// Opens the contact callbacks to the tests.
class ContactProbe : public Vehicle {
public:
    using Vehicle::OnCollisionEnter;
    using Vehicle::OnCollisionStay;
};

// Lets a test report an overlap by calling the trigger callback itself, without waiting for a
// physics step.
class ObstacleProbe : public Obstacle {
public:
    using Obstacle::OnTriggerEnter;
};

// Fixture for hits delivered by hand. It settles a run, installs its own VehicleManager, and
// builds vehicles, obstacles and cars whose contacts the tests pass straight to the callbacks. A
// vehicle starts with 20 health, and the run's death reason reads "missed-jump" until a hit
// changes it, so those two values in an expectation mean that nothing was recorded.
class HitRules : public RoadFixture {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        StartRun();
        SettleRun();
        // The holder is inactive before the manager is added; the tests need the manager's fields,
        // not a working traffic system.
        engine::SceneObject* holder = engine::SceneObject::Create("TrafficStandIn");
        holder->SetActive(false);
        traffic = holder->AddComponent<VehicleManager>();
        GameplayManager::vehicleManager = traffic;
    }

    // Builds a vehicle with its end point, body, collider and sink-hole animation in place before
    // the vehicle component is added. A ridden one also becomes the manager's currentMounted, so a
    // second ridden vehicle in the same test takes that place from the first.
    ContactProbe* MakeVehicle(const std::string& name, float z, bool ridden) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->SetLayer(RunLayers::Traffic);
        object->transform().SetPosition({0, 0, z});
        engine::SceneObject::Create("EndPoint", &object->transform())->transform().SetLocalPosition({0, 0, 2});
        object->AddComponent<engine::Rigidbody>()->useGravity = false;
        object->AddComponent<engine::BoxCollider>();
        object->AddComponent<VehicleSinkHoleAnimation>();
        ContactProbe* v = object->AddComponent<ContactProbe>();
        v->SetEnabled(false);  // no driving: the tests look at the hit rules alone
        if (ridden) {
            v->MountVehicle(false);
            traffic->currentMounted = &object->transform();
        }
        return v;
    }

    // The obstacle gets no collider or body, since contacts are made up by ContactWith. A test
    // that needs a collider adds it, as the sink-hole test does.
    static engine::SceneObject* MakeObstacle(int id, float reduction, bool destructible = true) {
        engine::SceneObject* object = engine::SceneObject::Create("Obstacle" + std::to_string(id));
        object->SetLayer(RunLayers::Obstacles);
        ObstacleProbe* o = object->AddComponent<ObstacleProbe>();
        o->obstacleID = id;
        o->healthReduction = reduction;
        o->destructible = destructible;
        return object;
    }

    // Traffic cars carry a disabled vehicle component, so a test can see whether a hit switched it
    // on. Police cars have none, so the police tests can only look at the vehicle that was
    // touched.
    static engine::SceneObject* MakeCar(int layer, float x) {
        engine::SceneObject* object = engine::SceneObject::Create(layer == RunLayers::Police ? "Police" : "Traffic");
        object->SetLayer(layer);
        object->transform().SetPosition({x, 0, 1});
        object->AddComponent<engine::Rigidbody>()->useGravity = false;
        object->AddComponent<engine::BoxCollider>();
        if (layer == RunLayers::Traffic) object->AddComponent<ContactProbe>()->SetEnabled(false);
        return object;
    }

    // Describes a contact from the receiving vehicle's side: everything here belongs to the other
    // object. The single point matters where a car is flung, because the test there expects a
    // sideways speed.
    static engine::Collision ContactWith(engine::SceneObject* other, engine::Vector3 point = {0, 0, 1}) {
        engine::Collision c;
        c.sceneObject = other;
        c.transform = &other->transform();
        c.collider = other->GetComponent<engine::Collider>();
        c.rigidbody = other->GetComponent<engine::Rigidbody>();
        c.contactPoints = {point};
        return c;
    }

    // Both parts are needed. A vehicle that was flung also stops being mountable, even when it has
    // kept its health, so that alone does not prove a wreck.
    static bool Wrecked(const Vehicle& v) { return !v.IsMountable() && v.GetWantedSpeed() == 0; }

    VehicleManager* traffic = nullptr;
};

// One hit with the state before it and the result expected after it. The flags wrecked and slowed
// are independent: a hit can set both, as a reduction of exactly 1000 does.
struct ObstacleCase {
    const char* name;
    bool ridden;
    float reduction;
    bool headstart, celebration;
    float health;
    bool wrecked, slowed;
    const char* reason;
};

class HitObstacles : public HitRules, public ::testing::WithParamInterface<ObstacleCase> {};

TEST_P(HitObstacles, CostHealthByTheirReduction) {
    const ObstacleCase c = GetParam();
    ContactProbe* v = MakeVehicle("Subject", 0, c.ridden);
    run->headstartMode = c.headstart;
    run->carCelebrations = c.celebration;
    engine::SceneObject* rock = MakeObstacle(2, c.reduction);
    v->OnCollisionEnter(ContactWith(rock));
    EXPECT_NEAR(v->currentHealth, c.health, 1e-4f) << c.name;
    EXPECT_EQ(Wrecked(*v), c.wrecked) << c.name;
    EXPECT_EQ(v->speedChanged, c.slowed) << c.name;
    // A wreck brings the wanted speed to 0, so the 0.65 share can be checked only on a vehicle
    // that survived being slowed.
    if (c.slowed && !c.wrecked) {
        EXPECT_FLOAT_EQ(v->GetWantedSpeed(), 0.65f * v->GetMountedSpeed()) << c.name;
    }
    EXPECT_EQ(run->deathReason, c.reason) << c.name;
    // Wrecking the ridden vehicle also throws the rider off, which shows in the forced jump and in
    // the mounted state.
    if (c.wrecked && c.ridden) {
        EXPECT_TRUE(v->forceJumped) << c.name;
        EXPECT_EQ(v->GetMountedState(), MountedState::Justleft) << c.name;
    }
    // The mission event is expected for a ridden hit even when it costs no health, as with a zero
    // reduction or during the celebration. Only the head-start leaves it out. The id 2 is the one
    // given to the obstacle above.
    if (c.ridden && !c.headstart) {
        EXPECT_EQ(IngameTracker::reusableEvent->type, MissionEventType::Hit) << c.name;
        EXPECT_EQ(IngameTracker::reusableEvent->data->id, 2) << c.name;
    }
}

// The reduction is taken straight from the health: 20 - 0.1 = 19.9, and 1000 or more leaves 0
// rather than a negative value. The rows at 1000 and 1001 sit on either side of a limit: the first
// still slows the vehicle, the second wrecks it without slowing. An unridden vehicle shrugs off
// 0.1 but not 1001, and never sets the death reason. The celebration spares the health yet still
// records the reason.
INSTANTIATE_TEST_SUITE_P(
    Reductions, HitObstacles,
    ::testing::Values(ObstacleCase{"zero", true, 0, false, false, 20, false, false, "missed-jump"},
                      ObstacleCase{"a tenth", true, 0.1f, false, false, 19.9f, false, true, "obstacle-collision"},
                      ObstacleCase{"exactly 1000", true, 1000, false, false, 0, true, true, "obstacle-collision"},
                      ObstacleCase{"lethal", true, 1001, false, false, 0, true, false, "obstacle-collision"},
                      ObstacleCase{"unridden, light", false, 0.1f, false, false, 20, false, false, "missed-jump"},
                      ObstacleCase{"unridden, lethal", false, 1001, false, false, 0, true, false, "missed-jump"},
                      ObstacleCase{"head-start", true, 1001, true, false, 20, false, false, "missed-jump"},
                      ObstacleCase{"celebration", true, 1001, false, true, 20, false, false, "obstacle-collision"}));

TEST_F(HitRules, TheRiddenVehicleIsWreckedByTrafficAndFlingsIt) {
    ContactProbe* v = MakeVehicle("Subject", 0, true);
    engine::SceneObject* other = MakeCar(RunLayers::Traffic, 1);
    v->OnCollisionEnter(ContactWith(other, {0.5f, 0, 1}));
    EXPECT_EQ(run->deathReason, "car-collision");
    EXPECT_TRUE(Wrecked(*v));
    Vehicle* flung = other->GetComponent<Vehicle>();
    // The fling switches on the component that MakeCar had disabled, and turns the collider off so
    // that the flying car makes no further contacts.
    EXPECT_TRUE(flung->isDramaticDeathSequence);
    EXPECT_TRUE(flung->enabled());
    EXPECT_FALSE(flung->IsMountable());
    EXPECT_FALSE(other->GetComponent<engine::Collider>()->enabled());
    const engine::Rigidbody* body = other->GetComponent<engine::Rigidbody>();
    EXPECT_FLOAT_EQ(body->velocity.y, 60);
    // The car stands at x 1 and the contact is at x 0.5, which gives 30 x 0.5 = 15 sideways.
    EXPECT_FLOAT_EQ(body->velocity.x, 30 * 0.5f);
    EXPECT_FLOAT_EQ(body->angularVelocity.z, -10);
    EXPECT_FLOAT_EQ(body->drag, 3);
}

struct PoliceCase {
    bool ridden;
    float health;
    const char* reason;
};

class HitPolice : public HitRules, public ::testing::WithParamInterface<PoliceCase> {};

// With police the roles are reversed: the vehicle that receives the contact is flung, not the
// other car, and higher than in a traffic hit, at 90 instead of 60. A ridden vehicle loses all its
// health and ends with its own death reason. An unridden one is flung just the same but keeps its
// 20, and gets a wait of 0.5 instead.
TEST_P(HitPolice, FlingsTheVehicleItTouches) {
    const PoliceCase c = GetParam();
    ContactProbe* v = MakeVehicle("Subject", 0, c.ridden);
    v->OnCollisionEnter(ContactWith(MakeCar(RunLayers::Police, -2), {-1, 0, 1}));
    EXPECT_TRUE(v->isDramaticDeathSequence);
    const engine::Rigidbody* body = v->GetComponent<engine::Rigidbody>();
    EXPECT_FLOAT_EQ(body->velocity.y, 90);
    EXPECT_FLOAT_EQ(body->drag, 6);
    EXPECT_FALSE(v->IsMountable());
    EXPECT_FLOAT_EQ(v->currentHealth, c.health);
    EXPECT_EQ(run->deathReason, c.reason);
    if (!c.ridden) {
        EXPECT_FLOAT_EQ(v->gettingHitWait, 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(RiddenOrNot, HitPolice,
                         ::testing::Values(PoliceCase{true, 0, "cop-car-collision"},
                                           PoliceCase{false, 20, "missed-jump"}));

// Runs three filters on one vehicle, one after the other. The health must still be 20 after each
// part, because the next part starts from it.
TEST_F(HitRules, ContactsThatDoNotCount) {
    ContactProbe* v = MakeVehicle("Subject", 0, true);
    engine::SceneObject* rodeBefore = MakeCar(RunLayers::Traffic, 1);
    rodeBefore->GetComponent<Vehicle>()->onceMounted = true;
    v->OnCollisionEnter(ContactWith(rodeBefore));
    v->OnCollisionStay(ContactWith(rodeBefore));
    EXPECT_FLOAT_EQ(v->currentHealth, 20) << "the vehicle ridden before is no partner";

    // This local hides the fixture's manager of the same name for the rest of the test.
    engine::SceneObject* traffic = MakeCar(RunLayers::Traffic, 1);
    run->almostDead = true;
    v->OnCollisionEnter(ContactWith(traffic));
    v->OnCollisionEnter(ContactWith(MakeObstacle(1, 5000)));
    EXPECT_FLOAT_EQ(v->currentHealth, 20) << "a pending continue ignores traffic and obstacles";
    EXPECT_FALSE(traffic->GetComponent<Vehicle>()->isDramaticDeathSequence);
    // Cleared before the last part; a pending continue would otherwise filter out the contact that
    // has to fling the car.
    run->almostDead = false;

    run->headstartMode = true;
    v->OnCollisionEnter(ContactWith(traffic));
    EXPECT_FLOAT_EQ(v->currentHealth, 20) << "unhurt in a head-start";
    EXPECT_TRUE(traffic->GetComponent<Vehicle>()->isDramaticDeathSequence) << "but the other is flung";
}

// Enter and stay share the damage but not the fling. A contact seen only through the stay callback
// must wreck the vehicle and leave the other car as it was.
TEST_F(HitRules, AStayingContactWithTrafficWrecksButFlingsNothing) {
    ContactProbe* v = MakeVehicle("Subject", 0, true);
    engine::SceneObject* other = MakeCar(RunLayers::Traffic, 1);
    v->OnCollisionStay(ContactWith(other));
    EXPECT_TRUE(Wrecked(*v));
    EXPECT_FALSE(other->GetComponent<Vehicle>()->isDramaticDeathSequence);
}

TEST_F(HitRules, SpikesWreckTheRiddenVehicleAndOnlySlowOthers) {
    ContactProbe* ridden = MakeVehicle("Subject", 0, true);
    // The reduction is 0, so the wreck below comes from the obstacle's id 7 and not from its
    // health cost. The cast holds because MakeObstacle always adds an ObstacleProbe.
    auto* spikes = static_cast<ObstacleProbe*>(MakeObstacle(7, 0)->GetComponent<Obstacle>());
    spikes->OnTriggerEnter(*ridden->GetComponent<engine::Collider>());
    EXPECT_TRUE(Wrecked(*ridden));
    EXPECT_EQ(IngameTracker::reusableEvent->data->id, 7);

    ContactProbe* other = MakeVehicle("Other", 30, false);
    spikes->OnTriggerEnter(*other->GetComponent<engine::Collider>());
    EXPECT_FLOAT_EQ(other->currentHealth, 20);
    // An unridden vehicle is slowed from its normal speed, whereas a ridden one in the obstacle
    // cases is slowed from its mounted speed.
    EXPECT_FLOAT_EQ(other->GetWantedSpeed(), 0.65f * other->GetNormalSpeed());

    run->carCelebrations = true;
    // Takes over as the ridden vehicle from the one wrecked above, and must come through the same
    // spikes unhurt and still mounted.
    ContactProbe* celebrating = MakeVehicle("Celebrating", 60, true);
    spikes->OnTriggerEnter(*celebrating->GetComponent<engine::Collider>());
    EXPECT_FLOAT_EQ(celebrating->currentHealth, 20);
    EXPECT_TRUE(celebrating->IsMounted());
}

TEST_F(HitRules, TheRiddenOnlyObstacleBreaksOnlyUnderTheRiddenVehicle) {
    engine::SceneObject* barrier = MakeObstacle(Obstacle::kRiddenOnlyID, 0.1f);
    // Turns false once the barrier is destroyed, so the test can ask about it without touching a
    // dead object.
    engine::Ref<engine::SceneObject> ref(barrier);
    MakeVehicle("Traffic", 30, false)->OnCollisionEnter(ContactWith(barrier));
    barrier->GetComponent<Obstacle>()->GotHit(false);
    // The frame gives a destruction time to take effect; without it the check below would pass
    // even if the barrier had been broken.
    Frames(1);
    ASSERT_TRUE(ref);
    EXPECT_FALSE(barrier->GetComponent<Obstacle>()->GetAlreadyHit());
    MakeVehicle("Subject", 0, true)->OnCollisionEnter(ContactWith(barrier));
    // The hit is marked at once, but the object itself goes away only by the next frame.
    EXPECT_TRUE(barrier->GetComponent<Obstacle>()->GetAlreadyHit());
    Frames(1);
    EXPECT_FALSE(ref);
}

TEST_F(HitRules, ASinkHoleSwallowsTheRiddenVehicleOnce) {
    ContactProbe* v = MakeVehicle("Subject", 10, true);
    engine::SceneObject* hole = MakeObstacle(Obstacle::kSinkHoleID, 5000, false);
    hole->AddComponent<engine::BoxCollider>()->isTrigger = true;
    auto* trigger = static_cast<ObstacleProbe*>(hole->GetComponent<Obstacle>());
    trigger->OnTriggerEnter(*v->GetComponent<engine::Collider>());
    EXPECT_TRUE(v->isSinkHoleSequenceInProgress);
    EXPECT_FALSE(v->GetComponent<engine::Rigidbody>()->useGravity);
    EXPECT_TRUE(Wrecked(*v));
    EXPECT_EQ(run->deathReason, "obstacle-collision");
    // 40 frames are enough for the whole fall, which carries the vehicle from z 10 to 12 and down
    // to y -1.8.
    Frames(40);
    const engine::Vector3 p = v->transform().position();
    EXPECT_NEAR(p.z, 12, 1e-3f);
    EXPECT_NEAR(p.y, -1.8f, 1e-3f);
    EXPECT_FALSE(v->GetComponent<engine::Collider>()->enabled());
    // Marks a fall as still under way, the state in which another trigger must not count.
    v->isSinkHoleSequenceInProgress = true;
    const float health = v->currentHealth;
    trigger->OnTriggerEnter(*v->GetComponent<engine::Collider>());
    EXPECT_EQ(v->currentHealth, health);

    ContactProbe* unridden = MakeVehicle("Traffic", 40, false);
    trigger->OnTriggerEnter(*unridden->GetComponent<engine::Collider>());
    EXPECT_FALSE(unridden->isSinkHoleSequenceInProgress) << "no fall without a rider";
    // The hole still costs an unridden vehicle its health, 5000 against 20; only the fall is kept
    // for the ridden one.
    EXPECT_FLOAT_EQ(unridden->currentHealth, 0);
}

}  // namespace

namespace {

// Smoke and fire follow the share of health left. The vehicle component is disabled by
// MakeVehicle, so the test calls DamageSmokeStep itself after each hit to bring the effect up to
// date.
TEST_F(HitRules, ADamagedRiddenVehicleSmokesByItsHealth) {
    traffic->damageParticles = {"DamageSmokeFire"};
    ContactProbe* v = MakeVehicle("Subject", 0, true);
    // The smoke effect is attached to this child, which the parent check below looks up by name.
    engine::SceneObject::Create("DamageFXPoint", &v->transform());
    v->DamageSmokeStep();
    EXPECT_FALSE(v->damageStarted) << "a whole vehicle does not smoke";
    v->OnCollisionEnter(ContactWith(MakeObstacle(2, 8)));
    v->DamageSmokeStep();
    ASSERT_TRUE(v->damageStarted);
    ASSERT_NE(v->damageParticlesScript, nullptr);
    EXPECT_EQ(v->damageParticlesScript->transform().parent(), v->transform().Find("DamageFXPoint"));
    // 12 of 20: smoke between its ends, no fire yet.
    EXPECT_NEAR(v->damageParticlesScript->smokeParticles->emission.rateOverTime,
                DamageParticleManagerController::SmokeRate(0.6f), 1e-4f);
    EXPECT_EQ(v->damageParticlesScript->fireParticles->emission.rateOverTime, 0);
    // 12 - 5 leaves 7 of 20, a share of 0.35, low enough for the fire to burn at its rate of 40.
    v->OnCollisionEnter(ContactWith(MakeObstacle(2, 5)));
    v->DamageSmokeStep();
    EXPECT_EQ(v->damageParticlesScript->fireParticles->emission.rateOverTime, 40);
}

}  // namespace
