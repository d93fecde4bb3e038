/*
 * Checks which collider pairs report contacts, when a pair begins and ends, and how fast moves and
 * changes made inside callbacks are handled. Tests put unit boxes in overlap or in each other's
 * path, run frames of one 0.02 second step, and count what the logs wrote to the shared hits list.
 * A contact gives an enter on its first step and a stay on each later step where it still holds.
 * Parameterized suites repeat one scenario for several ways of ending, moving or pairing the
 * boxes.
 */
#include <functional>
#include <ostream>
#include <utility>

#include "PhysicsFixture.h"
#include "platform/Time.h"

namespace physics_test {
namespace {

TEST_F(PhysicsTest, ContactEntersOnceThenStaysEveryStepOnBothSides) {
    Box("Mover", {0, 0, 0});
    Box("Wall", {0.8f, 0, 0}, Vector3::One(), Body::None);
    Frames(5);
    for (auto [self, other] : {std::pair{"Mover", "Wall"}, std::pair{"Wall", "Mover"}}) {
        EXPECT_EQ(Count(self, "enter", other), 1) << self;
        EXPECT_EQ(Count(self, "stay", other), 4) << self;
    }
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().kind, "enter");
    EXPECT_NEAR(hits.front().point.x, 0.4f, 1e-3f);  // halfway through the overlap [0.3, 0.5]
    // Both sides' calls come from one stored pair, so the count is 1 and not 2.
    EXPECT_EQ(PhysicsWorld::Get().PairCount(), 1u);
}

TEST_F(PhysicsTest, PartingEndsThePairAndMeetingAgainEntersAgain) {
    SceneObject* mover = Box("Mover", {0, 0, 0});
    Box("Wall", {0.8f, 0, 0}, Vector3::One(), Body::None);
    Frames(2);
    // The jump is a move of 5, and the step after it covers the path from 0 to 5. The total of 2
    // below is the enter and the stay of the first two frames, so the parting step adds no call.
    mover->transform().SetPosition({5, 0, 0});  // sweeps off the wall: no stay on the way out
    Frames(3);
    EXPECT_EQ(CountAll("Mover"), 2);
    EXPECT_EQ(PhysicsWorld::Get().PairCount(), 0u);
    mover->transform().SetPosition({0, 0, 0});
    Frames(2);
    // The return adds one enter and one stay to those of the first meeting, which makes 2 of each.
    EXPECT_EQ(Count("Mover", "enter"), 2);
    EXPECT_EQ(Count("Mover", "stay"), 2);
}

// Ways a touching pair ends while the boxes stay where they are.
struct EndCase {
    const char* name;
    // Receives the mover and ends its contact without changing its position.
    std::function<void(SceneObject*)> end;
    std::function<void(SceneObject*)> restore;  // null when nothing comes back
    friend void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
};

class PhysicsEndTest : public PhysicsTest, public ::testing::WithParamInterface<EndCase> {};

// Counts are taken on the wall because its log outlives the mover in the destroying cases, so a
// stray call would still be noted. Two frames give one enter and one stay, and the three frames
// after the end must add nothing.
TEST_P(PhysicsEndTest, NoStayAfterTheColliderStopsAndEntryAgainWhenItReturns) {
    SceneObject* mover = Box("Mover", {0, 0, 0});
    Box("Wall", {0.5f, 0, 0}, Vector3::One(), Body::None);
    Frames(2);
    GetParam().end(mover);
    Frames(3);
    EXPECT_EQ(Count("Wall", "enter"), 1);
    EXPECT_EQ(Count("Wall", "stay"), 1);
    EXPECT_EQ(PhysicsWorld::Get().PairCount(), 0u);
    // An empty std::function tests false. The destroying cases stop here, which also keeps the
    // mover pointer from being used after its object is gone.
    if (!GetParam().restore) return;
    GetParam().restore(mover);
    Frames(1);
    EXPECT_EQ(Count("Wall", "enter"), 2);
}

// The generated names become part of the test names, where GoogleTest accepts no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsEndTest,
    ::testing::Values(EndCase{"DisabledCollider",
                              [](SceneObject* o) { o->GetComponent<BoxCollider>()->SetEnabled(false); },
                              [](SceneObject* o) { o->GetComponent<BoxCollider>()->SetEnabled(true); }},
                      EndCase{"InactiveObject", [](SceneObject* o) { o->SetActive(false); },
                              [](SceneObject* o) { o->SetActive(true); }},
                      EndCase{"DestroyedObject", [](SceneObject* o) { SceneObject::DestroyImmediate(o); }, nullptr},
                      EndCase{"DestroyedCollider",
                              [](SceneObject* o) { SceneObject::DestroyImmediate(o->GetComponent<BoxCollider>()); },
                              nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// Which pairs report: at least one collider must belong to a rigid body.
struct BodyCase {
    const char* name;
    // Body::None leaves the box with a collider but no Rigidbody, which is what counts as static
    // here.
    Body a, b;
    bool reports;
    friend void PrintTo(const BodyCase& c, std::ostream* os) { *os << c.name; }
};

class PhysicsBodyPairTest : public PhysicsTest, public ::testing::WithParamInterface<BodyCase> {};

// Two frames give an enter and then a stay. Checking the enter at A and the stay at B covers both
// calls and both sides with two counts.
TEST_P(PhysicsBodyPairTest, ReportsOnlyWithARigidBody) {
    Box("A", {0, 0, 0}, Vector3::One(), GetParam().a);
    Box("B", {0.5f, 0, 0}, Vector3::One(), GetParam().b);
    Frames(2);
    EXPECT_EQ(Count("A", "enter", "B"), GetParam().reports ? 1 : 0);
    EXPECT_EQ(Count("B", "stay", "A"), GetParam().reports ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsBodyPairTest,
                         ::testing::Values(BodyCase{"StaticStatic", Body::None, Body::None, false},
                                           BodyCase{"KinematicStatic", Body::Kinematic, Body::None, true},
                                           BodyCase{"KinematicKinematic", Body::Kinematic, Body::Kinematic, true},
                                           BodyCase{"DynamicKinematic", Body::Dynamic, Body::Kinematic, true},
                                           BodyCase{"StaticDynamic", Body::None, Body::Dynamic, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ChildColliderReportsToItselfAndToItsBodysObjectButNotAgainstItsOwnBody) {
    SceneObject* car = Box("Car", {0, 0, 0});
    // The bumper spans z 0.3..1.3 and the wall 1.0..2.0, while the car's own box ends at 0.5. The
    // car can therefore hear of the wall through its child alone. The bumper also overlaps the
    // car, which would report if parts of one body were paired.
    Box("Bumper", {0, 0, 0.8f}, Vector3::One(), Body::None, &car->transform());
    Box("Wall", {0, 0, 1.5f}, Vector3::One(), Body::None);
    Frames(1);
    EXPECT_EQ(Count("Bumper", "enter", "Wall"), 1);
    EXPECT_EQ(Count("Car", "enter", "Wall"), 1);  // through the bumper
    EXPECT_EQ(Count("Wall", "enter", "Bumper"), 1);
    EXPECT_EQ(Count("Car", "enter", "Bumper"), 0);  // parts of one body never touch each other
    EXPECT_EQ(CountAll("Car"), 1);
}

TEST_F(PhysicsTest, ComponentsThatHaveNotStartedGetNoCalls) {
    Box("Mover", {0, 0, 0});
    Box("Wall", {0.5f, 0, 0}, Vector3::One(), Body::None);
    // Starts the components made so far, so that the log added next is the one that has not
    // started.
    Engine::Get().RunPendingSetUps();
    SceneObject::Find("Wall")->AddComponent<ContactLog>()->hits = &hits;  // starts with the next frame
    // Steps the world directly, since a whole frame would start the new log first. Both logs on
    // the wall write to the same list, so a call to the new one would raise the count to 2.
    PhysicsWorld::Get().Step(kFrame);
    EXPECT_EQ(Count("Wall", "enter"), 1);
}

// Moves its object along z by `speed` per second each frame, as the game
// moves a ridden vehicle.
class Driver : public Component {
public:
    float speed = 240;

protected:
    // Scaling by the frame time makes the step 240 * 0.02 = 4.8 per frame.
    void OnUpdate() override { transform().Translate({0, 0, speed * Time::DeltaTime()}); }
};

struct FastCase {
    const char* name;
    // True gives a dynamic body a velocity, false has a Driver move a kinematic body's transform.
    // Both ways must be swept.
    bool byVelocity;
    friend void PrintTo(const FastCase& c, std::ostream* os) { *os << c.name; }
};

class PhysicsFastTest : public PhysicsTest, public ::testing::WithParamInterface<FastCase> {};

TEST_P(PhysicsFastTest, FastBoxDoesNotPassThroughAThinWall) {
    // At 240 per second a unit box sits at z = 9.6 and 14.4 on consecutive
    // steps: it never overlaps the wall at z 11.4..11.6 at a step.
    SceneObject* car = Box("Car", {0, 0, 0}, Vector3::One(), GetParam().byVelocity ? Body::Dynamic : Body::Kinematic);
    if (GetParam().byVelocity) car->GetComponent<Rigidbody>()->velocity = {0, 0, 240};
    else car->AddComponent<Driver>();
    Box("Wall", {0, 0, 11.5f}, {10, 2, 0.2f}, Body::None);
    Frames(6);
    // Six moves of 4.8 make 28.8. Being past 20 shows that the wall reports the contact without
    // holding the car back.
    EXPECT_GT(car->transform().position().z, 20.0f);
    ASSERT_EQ(Count("Car", "enter", "Wall"), 1);
    // The car is clear of the wall by the following step, so the contact has an enter and no stay.
    EXPECT_EQ(Count("Car", "stay"), 0);
    EXPECT_EQ(Count("Wall", "enter", "Car"), 1);
    // The contact point must lie within the wall's thickness, 11.4..11.6, with 0.01 to spare.
    EXPECT_NEAR(hits.front().point.z, 11.5f, 0.11f);
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsFastTest,
                         ::testing::Values(FastCase{"MovedByTransform", false}, FastCase{"MovedByVelocity", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, PlacingFartherThanTheTeleportDistanceSweepsNothing) {
    SceneObject* car = Box("Car", {0, 0, 0});
    Box("Wall", {0, 0, 50}, {10, 2, 0.2f}, Body::None);
    // Gives the car a known pose at z = 0, from which a later move could be swept.
    Frames(1);
    // The jump is 10 longer than the limit, so the car is tested where it lands and not along the
    // way. The check has meaning as long as the landing point lies beyond the wall at z = 50.
    car->transform().SetPosition({0, 0, PhysicsWorld::DefaultTeleportDistance + 10});
    Frames(2);
    EXPECT_EQ(CountAll("Car"), 0);
}

// A box put 20 ahead, past a wall, between two steps: moved, its sweep meets
// the wall; placed (Collider::Placed), it is tested only where it stands.
struct PlaceCase {
    const char* name;
    bool placed;
    // Calls the car should receive in all. A swept pass gives one enter, and no stay follows
    // because the car ends 9.4 past the wall.
    int contacts;
    friend void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }
};

class PhysicsPlaceTest : public PhysicsTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(PhysicsPlaceTest, ABoxPutPastAWallMeetsItOnlyWhenMoved) {
    SceneObject* car = Box("Car", {0, 0, 0});
    Box("Wall", {0, 0, 10}, {10, 2, 0.2f}, Body::None);
    Frames(1);
    car->transform().SetPosition({0, 0, 20});
    // Called after the new position is set and before the next step, so that step starts from the
    // new place.
    if (GetParam().placed) car->GetComponent<Collider>()->Placed();
    Frames(2);
    EXPECT_EQ(CountAll("Car"), GetParam().contacts);
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsPlaceTest,
                         ::testing::Values(PlaceCase{"Moved", false, 1}, PlaceCase{"Placed", true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// On entry, runs `react` once.
class Reactor : public Component {
public:
    std::function<void(Reactor&, const Collision&)> react;
    int entries = 0;

protected:
    // The entry is counted before react runs, because react may disable or destroy things. The
    // test of react matters, since calling an empty std::function throws.
    void OnCollisionEnter(const Collision& c) override {
        ++entries;
        if (react) react(*this, c);
    }
};

// The car touches both boxes in the same step, so two pairs are waiting when the first callback
// runs. Disabling the collider there must cancel the second pair as well as the other side of the
// first.
TEST_F(PhysicsTest, ColliderDisabledInACallbackLosesTheRestOfItsCallsAtOnce) {
    SceneObject* car = Box("Car", {0, 0, 0});
    auto* reactor = car->AddComponent<Reactor>();
    reactor->react = [](Reactor& self, const Collision&) { self.GetComponent<BoxCollider>()->SetEnabled(false); };
    Box("Left", {-0.5f, 0, 0}, Vector3::One(), Body::None);
    Box("Right", {0.5f, 0, 0}, Vector3::One(), Body::None);
    Frames(3);
    EXPECT_EQ(reactor->entries, 1);
    EXPECT_EQ(Count("Car", "enter"), 1);
    EXPECT_EQ(CountAll("Left") + CountAll("Right"), 0);  // the pair ended before its other side was called
}

TEST_F(PhysicsTest, CallbacksMayDestroyAndCreateColliders) {
    SceneObject* car = Box("Car", {0, 0, 0});
    auto* reactor = car->AddComponent<Reactor>();
    reactor->react = [this](Reactor&, const Collision& c) {
        // The position is copied out first, because the collision's transform belongs to the
        // object destroyed on the next line.
        Vector3 at = c.transform->position();
        SceneObject::DestroyImmediate(c.sceneObject);
        Box("Spawned", at, Vector3::One(), Body::None);
    };
    for (float x : {-0.5f, 0.5f}) Box("Cone", {x, 0, 0}, Vector3::One(), Body::None);
    Frames(1);
    // One entry for each cone. If the spawned boxes joined the running step, they would add
    // entries and spawn further boxes.
    EXPECT_EQ(reactor->entries, 2);
    EXPECT_EQ(CountAll("Cone"), 0);  // gone before their side was called
    Frames(1);
    EXPECT_EQ(Count("Car", "enter", "Spawned"), 2);  // the new ones take part from the next step
    // The second frame replaces both spawned boxes again, which leaves the car and two new ones.
    EXPECT_EQ(Engine::Get().FindObjectsOfType<BoxCollider>().size(), 3u);
}

}  // namespace
}  // namespace physics_test
