/*
 * Gives the scene and script tests components whose fields are simple to inspect, and a fixture
 * that resets the global state of the engine around each test. Scene text goes in through
 * SetTemplate and SetScene, the engine fills the components through VisitFields, and OnCreate
 * records what it found. The counters are static, so they outlive single objects and have to be
 * zeroed for each test.
 */
#pragma once
// Test-only component types for the scene-file and script tests, registered
// under "Test..." names, and a fixture that gives each test a clean engine,
// the repository's assets, no text overrides and no cached templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/FieldVisitor.h"
#include "platform/TextResources.h"
#include "platform/scene/Templates.h"

namespace scene_test {

// Every configurable kind of field, and what OnCreate saw.
class TestMover : public engine::Component {
public:
    // The tests rely on these defaults to recognise a field that the JSON left out, as with 7.3
    // for laneWidth.
    int laneCount = 4;
    float laneWidth = 7.3f;
    bool flag = false;
    std::string label = "default";
    engine::Vector2 size{1, 2};
    engine::Vector3 offset;
    engine::Quaternion turn;
    engine::Color tint;
    engine::AnimationCurve curve;
    engine::TemplateRef spawn;
    engine::ObjectRef<engine::Transform> target;
    engine::ObjectRef<TestMover> peer;
    std::vector<int> counts;
    std::vector<float> weights;
    std::vector<std::string> names;
    std::vector<engine::Vector3> points;
    std::vector<engine::Color> colors;
    std::vector<engine::TemplateRef> spawns;
    std::vector<engine::ObjectRef<engine::SceneObject>> marks;
    std::string handler;

    // Seen by OnCreate.
    int createdLaneCount = -1;
    engine::Vector3 createdPosition;
    engine::Transform* createdTarget = nullptr;
    // Counts OnCreate calls, not constructed objects: a mover on an inactive object or in a
    // prototype leaves it unchanged.
    static inline int creations = 0;

    // The names are the keys used in the test JSON. The created... fields are left out on purpose
    // of a clean check: what they hold must come from OnCreate and not from a file or a copied
    // object.
    void VisitFields(engine::FieldVisitor& v) override {
        v.Field("laneCount", laneCount);
        v.Field("laneWidth", laneWidth);
        v.Field("flag", flag);
        v.Field("label", label);
        v.Field("size", size);
        v.Field("offset", offset);
        v.Field("turn", turn);
        v.Field("tint", tint);
        v.Field("curve", curve);
        v.Field("spawn", spawn);
        v.Field("target", target);
        v.Field("peer", peer);
        v.Field("counts", counts);
        v.Field("weights", weights);
        v.Field("names", names);
        v.Field("points", points);
        v.Field("colors", colors);
        v.Field("spawns", spawns);
        v.Field("marks", marks);
        v.Field("handler", handler);
    }

protected:
    void OnCreate() override {
        ++creations;
        // These values are snapshots, so later changes to the fields do not hide what was set at
        // creation.
        createdLaneCount = laneCount;
        createdPosition = transform().position();
        createdTarget = target.Get();
    }
};

// A second type, for references that must find a component of their type.
class TestMarker : public engine::Component {
public:
    int id = 0;
    void VisitFields(engine::FieldVisitor& v) override { v.Field("id", id); }
};

class SceneTest : public ::testing::Test {
protected:
    // The old root is saved before the new one replaces it, and the cache is cleared only after
    // overrides and root have changed, so no template from the former resources remains.
    void SetUp() override {
        engine::Engine::Get().Reset();
        engine::TextResources::ClearOverrides();
        savedRoot_ = engine::TextResources::Root();
        engine::TextResources::SetRoot(HH_ASSETS_DIR);
        engine::Templates::ClearCache();
        engine::ComponentRegistry::Register<TestMover>("TestMover");
        engine::ComponentRegistry::Register<TestMarker>("TestMarker");
        // The handler captures nothing and can still count, because clicks is static.
        engine::ComponentRegistry::RegisterHandler("Test.Click", [](engine::SceneObject&) { ++clicks; });
        TestMover::creations = 0;
        clicks = 0;
    }
    // The root is restored last, once the cache, the engine and the overrides no longer hold
    // anything from this test.
    void TearDown() override {
        engine::Templates::ClearCache();
        engine::Engine::Get().Reset();
        engine::TextResources::ClearOverrides();
        engine::TextResources::SetRoot(savedRoot_);
    }
    // The key carries no ".json", unlike the files on disk, and a text set under a name is found
    // by Instantiate with that same name.
    static void SetTemplate(const std::string& name, const std::string& text) {
        engine::TextResources::SetOverride("scenes/templates/" + name, text);
    }
    static void SetScene(const std::string& name, const std::string& text) {
        engine::TextResources::SetOverride("scenes/" + name, text);
    }
    static inline int clicks = 0;

private:
    std::string savedRoot_;
};

}  // namespace scene_test
