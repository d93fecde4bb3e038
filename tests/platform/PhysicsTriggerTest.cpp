/*
 * Checks the callbacks of colliders marked as triggers. They follow the course of contacts, an
 * enter and then stays, but arrive as trigger calls and carry no contact point. As with contacts,
 * one side needs a rigid body, and a child's collider reports to its body's object too. Changing
 * the flag or disabling the collider ends the pair, so a later overlap starts with a new enter.
 */
#include "PhysicsFixture.h"

namespace physics_test {
namespace {

TEST_F(PhysicsTest, TriggerEntersOnceThenStaysAndSendsNoContacts) {
    SceneObject* gate = Box("Gate", {0, 0, 0}, {4, 2, 1}, Body::None);
    gate->GetComponent<BoxCollider>()->isTrigger = true;
    Box("Car", {1, 0, 0});
    Frames(4);
    for (auto [self, other] : {std::pair{"Gate", "Car"}, std::pair{"Car", "Gate"}}) {
        EXPECT_EQ(Count(self, "trigger-enter", other), 1) << self;
        EXPECT_EQ(Count(self, "trigger-stay", other), 3) << self;
    }
    EXPECT_EQ(Count("Car", "enter") + Count("Car", "stay"), 0);
}

TEST_F(PhysicsTest, TriggerOnAChildReportsToTheChildAndTheBodysObject) {
    SceneObject* car = Box("Car", {0, 0, 0});
    // The trigger spans z 1..5 and meets the other box at 4..5. The car's own box ends at 0.5, so
    // what the car hears comes through the child.
    SceneObject* lookAhead = Box("LookAhead", {0, 0, 3}, {1, 1, 4}, Body::None, &car->transform());
    lookAhead->GetComponent<BoxCollider>()->isTrigger = true;
    Box("Other", {0, 0, 4.5f}, Vector3::One());
    Frames(1);
    EXPECT_EQ(Count("LookAhead", "trigger-enter", "Other"), 1);
    EXPECT_EQ(Count("Car", "trigger-enter", "Other"), 1);
    EXPECT_EQ(Count("Other", "trigger-enter", "LookAhead"), 1);
    EXPECT_EQ(Count("Car", "enter"), 0);
}

TEST_F(PhysicsTest, TriggerWithoutAnyRigidBodyStaysSilent) {
    SceneObject* gate = Box("Gate", {0, 0, 0}, Vector3::One(), Body::None);
    gate->GetComponent<BoxCollider>()->isTrigger = true;
    Box("Rock", {0.5f, 0, 0}, Vector3::One(), Body::None);
    Frames(2);
    EXPECT_TRUE(hits.empty());
}

TEST_F(PhysicsTest, TriggerTurnedSolidStartsAContact) {
    SceneObject* cop = Box("Cop", {0, 0, 0});
    auto* box = cop->GetComponent<BoxCollider>();
    box->isTrigger = true;
    Box("Car", {0.5f, 0, 0});
    Frames(2);
    // Turning solid while overlapping ends the trigger pair and begins a contact. Two frames on
    // each side of the change give one enter and one stay of each kind.
    box->isTrigger = false;
    Frames(2);
    EXPECT_EQ(Count("Car", "trigger-enter", "Cop"), 1);
    EXPECT_EQ(Count("Car", "trigger-stay", "Cop"), 1);
    EXPECT_EQ(Count("Car", "enter", "Cop"), 1);
    EXPECT_EQ(Count("Car", "stay", "Cop"), 1);
}

TEST_F(PhysicsTest, DisabledTriggerEndsItsPair) {
    SceneObject* gate = Box("Gate", {0, 0, 0}, Vector3::One(), Body::None);
    auto* box = gate->GetComponent<BoxCollider>();
    box->isTrigger = true;
    Box("Car", {0.5f, 0, 0});
    Frames(1);
    // The pair has had a single step, so no stay has been sent. Enabling the box again brings a
    // second enter, and the stay count remains 0.
    box->SetEnabled(false);
    Frames(2);
    box->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(Count("Car", "trigger-enter"), 2);
    EXPECT_EQ(Count("Car", "trigger-stay"), 0);
}

}  // namespace
}  // namespace physics_test
