/*
 * Checks when a destroyed object or component is really gone: at the end of the frame for a plain
 * destroy, after enough game time for a delayed one, at once for an immediate one. The tests watch
 * through Ref handles, which turn false when their target goes, and step the shared engine by
 * hand. The fixture resets that engine around each test so no objects carry over.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Time.h"

using namespace engine;

namespace {

class Marker : public Component {};

class EngineDestroyTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Get().Reset(); }
    void TearDown() override { Engine::Get().Reset(); }
};

TEST_F(EngineDestroyTest, DeferredDestroyClearsWeakReferencesAtFrameEnd) {
    auto* parent = SceneObject::Create("Parent");
    auto* child = SceneObject::Create("Child", &parent->transform());
    Ref<SceneObject> parentRef(parent), childRef(child);
    Ref<Marker> marker(child->AddComponent<Marker>());
    SceneObject::Destroy(parent);
    EXPECT_TRUE(parentRef);
    EXPECT_TRUE(marker);
    Engine::Get().Frame(0.02f);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(marker);
}

TEST_F(EngineDestroyTest, ChildReparentedInTheSameFrameSurvives) {
    auto* parent = SceneObject::Create("Parent");
    auto* child = SceneObject::Create("Child", &parent->transform());
    auto* other = SceneObject::Create("Other");
    Ref<SceneObject> childRef(child);
    SceneObject::Destroy(parent);
    // The subtree to destroy is settled at frame end, not when Destroy is called, so a child moved
    // away in time is spared.
    child->transform().SetParent(&other->transform());
    Engine::Get().Frame(0.02f);
    EXPECT_TRUE(childRef);
    EXPECT_EQ(SceneObject::Find("Other/Child"), child);
}

TEST_F(EngineDestroyTest, DelayedDestroyWaitsForGameTime) {
    Ref<SceneObject> o(SceneObject::Create("Timed"));
    SceneObject::Destroy(o.Get(), 0.5f);
    Engine::Get().RunFrames(20, 0.02f);  // 0.4 s
    EXPECT_TRUE(o);
    // Six more frames bring the total to 0.52 s, past the 0.5 s delay.
    Engine::Get().RunFrames(6, 0.02f);
    EXPECT_FALSE(o);
}

TEST_F(EngineDestroyTest, ImmediateDestroyAndComponentDestroy) {
    auto* o = SceneObject::Create("O");
    Ref<Marker> m(o->AddComponent<Marker>());
    SceneObject::Destroy(m.Get());
    EXPECT_NE(o->GetComponent<Marker>(), nullptr);
    Engine::Get().Frame(0.02f);
    EXPECT_EQ(o->GetComponent<Marker>(), nullptr);
    EXPECT_FALSE(m);
    Ref<SceneObject> ref(o);
    SceneObject::DestroyImmediate(o);
    EXPECT_FALSE(ref);
    EXPECT_EQ(SceneObject::Find("O"), nullptr);
}

}  // namespace
