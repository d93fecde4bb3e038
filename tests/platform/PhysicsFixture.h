#pragma once
// Shared set-up of the physics tests: a headless engine with the physics
// world installed, box objects made in one call, and a log of every contact
// and trigger callback.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace physics_test {

using namespace engine;

struct Hit {
    std::string receiver;  // object of the receiving component
    std::string kind;      // "enter", "stay", "trigger-enter", "trigger-stay"
    std::string other;     // object of the other collider
    Vector3 point;         // mean contact point (contacts only)
};

// Appends every physics callback it receives to a shared list.
class ContactLog : public Component {
public:
    std::vector<Hit>* hits = nullptr;

protected:
    void Note(const char* kind, const std::string& other, Vector3 point = {}) {
        if (hits) hits->push_back({sceneObject().name(), kind, other, point});
    }
    void OnCollisionEnter(const Collision& c) override { Note("enter", c.sceneObject->name(), c.MeanContactPoint()); }
    void OnCollisionStay(const Collision& c) override { Note("stay", c.sceneObject->name(), c.MeanContactPoint()); }
    void OnTriggerEnter(Collider& other) override { Note("trigger-enter", other.sceneObject().name()); }
    void OnTriggerStay(Collider& other) override { Note("trigger-stay", other.sceneObject().name()); }
};

enum class Body { None, Kinematic, Dynamic };

class PhysicsTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.02f;  // one frame, one physics step

    void SetUp() override {
        Engine::Get().Reset();
        PhysicsWorld::Install();
    }
    void TearDown() override { Engine::Get().Reset(); }

    // A box object with a collider of `size`, a contact log and, as asked, a
    // rigid body (without gravity, so it stays where it is put).
    SceneObject* Box(const std::string& name, Vector3 position, Vector3 size = Vector3::One(),
                     Body body = Body::Kinematic, Transform* parent = nullptr) {
        SceneObject* o = SceneObject::Create(name, parent);
        o->transform().SetPosition(position);
        o->AddComponent<BoxCollider>()->size = size;
        if (body != Body::None) {
            auto* rb = o->AddComponent<Rigidbody>();
            rb->isKinematic = body == Body::Kinematic;
            rb->useGravity = false;
        }
        o->AddComponent<ContactLog>()->hits = &hits;
        return o;
    }

    void Frames(int n = 1) { Engine::Get().RunFrames(n, kFrame); }

    int Count(const std::string& receiver, const std::string& kind, const std::string& other = "") const {
        int n = 0;
        for (const Hit& h : hits)
            if (h.receiver == receiver && h.kind == kind && (other.empty() || h.other == other)) ++n;
        return n;
    }
    // Calls received by `receiver` of any kind.
    int CountAll(const std::string& receiver) const {
        int n = 0;
        for (const Hit& h : hits) n += h.receiver == receiver;
        return n;
    }

    std::vector<Hit> hits;
};

}  // namespace physics_test
