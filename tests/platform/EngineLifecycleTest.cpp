/*
 * Pins down which callbacks a component receives, in what order and in which frame. Recorder
 * components write their callbacks to a shared journal, which the fixture points at its own log; a
 * test changes the scene, steps the engine with a chosen frame time and compares the log. A frame
 * time of 0 leaves physics out, which keeps the expected lists short. The parameterised part
 * changes what is live from inside a running update walk.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/Time.h"

using namespace engine;

namespace {

// Points to the running test's log and is null between tests, when Note drops what it is given.
std::vector<std::string>* journal = nullptr;

// Records every callback it receives as "<tag>:<callback>".
class Recorder : public Component {
public:
    std::string tag = "r";
    int setUpOrder = 0;
    // Reads a plain field, so a test can still set the order after AddComponent, as long as it
    // does so before the frame that starts the component.
    int SetUpOrder() const override { return setUpOrder; }
    std::function<void()> onFirstUpdate;  // runs inside the next OnUpdate, once

protected:
    void Note(const char* what) {
        if (journal) journal->push_back(tag + ":" + what);
    }
    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnUpdate() override {
        Note("update");
        // The member is emptied before the action runs, so the action can't be run again by a
        // later update, and the local copy keeps it alive while it executes.
        if (auto action = std::exchange(onFirstUpdate, nullptr)) action();
    }
    void OnLateUpdate() override { Note("late"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool p) override { Note(p ? "pause" : "unpause"); }
    void OnApplicationQuit() override { Note("quit"); }
};

class EngineLifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Get().Reset();
        journal = &log;
    }
    void TearDown() override {
        // Reset comes first, while log and journal are still valid, because tearing objects down
        // can call back into Note.
        Engine::Get().Reset();
        journal = nullptr;
    }
    std::vector<std::string> log;
};

TEST_F(EngineLifecycleTest, FirstFrameRunsCallbacksInOrder) {
    auto* o = SceneObject::Create("A");
    auto* r = o->AddComponent<Recorder>();
    // Creation and enabling happen inside AddComponent, before it returns; OnStart waits for the
    // next frame. That gap lets the tag be changed in between, so later entries carry the new
    // name.
    EXPECT_EQ(log, (std::vector<std::string>{"r:create", "r:enable"}));
    r->tag = "configured";  // configured between creation and set-up
    log.clear();
    Engine::Get().Frame(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"configured:start", "configured:physics", "configured:update",
                                             "configured:late"}));
    log.clear();
    SceneObject::Destroy(o);
    EXPECT_TRUE(log.empty()) << "destruction waits for the end of the frame";
    // With no game time there is no physics step, and the component has already started. The
    // object still gets its update and late update before it is disabled and destroyed.
    Engine::Get().Frame(0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"configured:update", "configured:late", "configured:disable",
                                             "configured:destroy"}));
}

TEST_F(EngineLifecycleTest, InactiveObjectDefersCreationUntilActivated) {
    auto* o = SceneObject::Create("A");
    o->SetActive(false);
    // Added under an inactive object, the component gets not even OnCreate; activation later
    // delivers create and enable at once.
    o->AddComponent<Recorder>();
    Engine::Get().Frame(0.02f);
    EXPECT_TRUE(log.empty());
    o->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"r:create", "r:enable"}));
    log.clear();
    o->SetActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"r:disable"}));
    log.clear();
    // The component was created and enabled but switched off before any frame ran, so its OnStart
    // is still outstanding and stays so.
    Engine::Get().Frame(0.02f);
    EXPECT_TRUE(log.empty()) << "inactive objects get no per-frame calls and no set-up";
}

TEST_F(EngineLifecycleTest, DisabledComponentIsCreatedButNotStartedOrUpdated) {
    auto* o = SceneObject::Create("A");
    // Without the hold, AddComponent would create and enable the component at once. Holding
    // creation lets SetEnabled(false) come first, so the release yields only the create entry.
    Engine::Get().HoldCreation();
    auto* r = o->AddComponent<Recorder>();
    r->SetEnabled(false);
    Engine::Get().ReleaseCreation();
    EXPECT_EQ(log, (std::vector<std::string>{"r:create"}));
    Engine::Get().Frame(0.02f);
    EXPECT_EQ(log.size(), 1u);
    // Enabling calls OnEnable straight away, while OnStart comes with the next frame, ahead of
    // that frame's physics and update.
    r->SetEnabled(true);
    Engine::Get().Frame(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"r:create", "r:enable", "r:start", "r:physics", "r:update", "r:late"}));
}

TEST_F(EngineLifecycleTest, SetUpOrderPutsEarlyComponentsFirst) {
    auto* a = SceneObject::Create("A")->AddComponent<Recorder>();
    a->tag = "a";
    auto* b = SceneObject::Create("B")->AddComponent<Recorder>();
    b->tag = "manager";
    // Lower values start first: -1000 beats the default 0 although this component was created
    // second.
    b->setUpOrder = -1000;
    log.clear();
    Engine::Get().Frame(0.0f);
    // Stops the test before the indexing below could read past the end of a short log.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "manager:start");
    EXPECT_EQ(log[1], "a:start");
}

TEST_F(EngineLifecycleTest, PhysicsStepsFollowGameTimeAndStopAtTimeScaleZero) {
    SceneObject::Create("A")->AddComponent<Recorder>();
    auto countPhysics = [&] {
        int n = 0;
        for (auto& s : log) n += s == "r:physics";
        return n;
    };
    log.clear();
    Engine::Get().Frame(0.1f);  // five steps of 0.02
    EXPECT_EQ(countPhysics(), 5);
    log.clear();
    Time::SetTimeScale(0);
    Engine::Get().RunFrames(10, 0.1f);
    EXPECT_EQ(countPhysics(), 0);
    Time::SetTimeScale(1);
    log.clear();
    // One third of a second holds 16.67 steps of 0.02, so 16 whole steps run; the uncapped 5
    // seconds would have given 250.
    Engine::Get().Frame(5.0f);  // capped at a third of a second of game time
    EXPECT_EQ(countPhysics(), 16);
    EXPECT_NEAR(Time::DeltaTime(), 1.0f / 3.0f, 1e-6);
}

TEST_F(EngineLifecycleTest, ApplicationEventsReachLiveComponents) {
    SceneObject::Create("A")->AddComponent<Recorder>();
    auto* off = SceneObject::Create("B");
    off->AddComponent<Recorder>()->tag = "off";
    off->SetActive(false);
    log.clear();
    Engine::Get().SendApplicationPause(true);
    // Neither event reaches the component on the inactive object, so no "off:" entry appears.
    Engine::Get().SendApplicationQuit();
    EXPECT_EQ(log, (std::vector<std::string>{"r:pause", "r:quit"}));
}

TEST_F(EngineLifecycleTest, SceneLoadKeepsPersistentObjects) {
    int built = 0;
    // The builder runs when the scene loads, not at registration, which is what the counter shows.
    Engine::Get().RegisterScene("Next", [&](const std::string&) {
        ++built;
        SceneObject::Create("FromNext");
        return true;
    });
    auto* keep = SceneObject::Create("Keep");
    SceneObject::DontDestroyOnLoad(keep);
    Ref<SceneObject> gone(SceneObject::Create("Gone"));
    Engine::Get().LoadScene("Next");
    EXPECT_EQ(built, 0) << "a scene loads at the end of the frame";
    Engine::Get().Frame(0.02f);
    EXPECT_EQ(built, 1);
    EXPECT_FALSE(gone);
    EXPECT_NE(SceneObject::Find("Keep"), nullptr);
    EXPECT_NE(SceneObject::Find("FromNext"), nullptr);
    EXPECT_EQ(Engine::Get().ActiveSceneName(), "Next");
    // LoadSceneNow answers in the call itself, and an unregistered name gives false.
    EXPECT_FALSE(Engine::Get().LoadSceneNow("Missing"));
}

TEST_F(EngineLifecycleTest, PostedCallsRunOnTheMainLoop) {
    int calls = 0;
    std::thread worker([&] { Engine::Get().Post([&] { ++calls; }); });
    // Joining first proves the call was queued and not run on the worker. The increment then
    // happens inside Frame on this thread, so the plain int needs no lock.
    worker.join();
    EXPECT_EQ(calls, 0);
    Engine::Get().Frame(0.02f);
    EXPECT_EQ(calls, 1);
}

// Has no per-frame calls of its own.
class Quiet : public Component {};

// The objects a walk case can act on. The recorders are created in the order a, b, c, which is the
// order of the walk.
struct Scene {
    SceneObject* holder;  // parent of c's object
    SceneObject* off;     // an inactive root
    Recorder* a;
    Recorder* b;
    Recorder* c;
};

// One change made during a walk. A null prepare means the built scene is used as it is, and
// expected covers only the frame under test.
struct Case {
    const char* name;
    std::function<void(Scene&)> prepare;  // before the frame under test
    std::function<void(Scene&)> action;   // inside a's OnUpdate of that frame (or c's when onC)
    bool onC;
    std::vector<std::string> expected;
};

// Changes to liveness made during a frame's walk: a component that becomes
// live later in creation order is called in the same walk, one earlier is
// not, one that stops being live is skipped, and nothing is called twice.
class EngineLifecycleWalkTest : public EngineLifecycleTest, public ::testing::WithParamInterface<Case> {
protected:
    // Builds the scene and runs it until it is settled, so the log of the tested frame holds no
    // start entries. The recorder c sits under holder, which lets a case switch it off through its
    // parent.
    Scene Build() {
        Scene s{};
        auto make = [](const char* tag, Transform* parent) {
            auto* r = SceneObject::Create(tag, parent)->AddComponent<Recorder>();
            r->tag = tag;
            return r;
        };
        s.a = make("a", nullptr);
        SceneObject::Create("quiet")->AddComponent<Quiet>();
        s.b = make("b", nullptr);
        s.holder = SceneObject::Create("holder");
        s.c = make("c", &s.holder->transform());
        s.off = SceneObject::Create("off");
        s.off->SetActive(false);
        Engine::Get().Frame(0.0f);
        Engine::Get().Frame(0.0f);  // every recorder started, the quiet one known to have nothing
        log.clear();
        return s;
    }
};

TEST_P(EngineLifecycleWalkTest, FollowsLivenessChangedDuringIt) {
    const Case& c = GetParam();
    Scene s = Build();
    if (c.prepare) c.prepare(s);
    // Drops what prepare itself caused, such as the "c:disable" of a case that begins with c
    // switched off.
    log.clear();
    Recorder* actor = c.onC ? s.c : s.a;
    // The action captures locals by reference, which is fine because it runs within the Frame call
    // below.
    actor->onFirstUpdate = [&] { c.action(s); };
    Engine::Get().Frame(0.0f);
    EXPECT_EQ(log, c.expected);
}

// Update and late update are separate walks. When c enables a, the update walk has already passed
// a's place, so a gets no update, yet the late walk starts from the beginning and includes it.
// When a enables c, that place is still ahead and c gets both.
INSTANTIATE_TEST_SUITE_P(
    Cases, EngineLifecycleWalkTest,
    ::testing::Values(Case{"EnablingLaterComponent",
                           [](Scene& s) { s.c->SetEnabled(false); },
                           [](Scene& s) { s.c->SetEnabled(true); },
                           false,
                           {"a:update", "c:enable", "b:update", "c:update", "a:late", "b:late", "c:late"}},
                      Case{"EnablingEarlierComponent",
                           [](Scene& s) { s.a->SetEnabled(false); },
                           [](Scene& s) { s.a->SetEnabled(true); },
                           true,
                           {"b:update", "c:update", "a:enable", "a:late", "b:late", "c:late"}},
                      Case{"DisablingLaterComponent",
                           nullptr,
                           [](Scene& s) { s.c->SetEnabled(false); },
                           false,
                           {"a:update", "c:disable", "b:update", "a:late", "b:late"}},
                      Case{"DeactivatingAndReactivatingLaterObject",
                           nullptr,
                           [](Scene& s) {
                               s.holder->SetActive(false);
                               // By the time the walk reaches c it is live again, so it is updated
                               // once, as if it had never been off.
                               s.holder->SetActive(true);
                           },
                           false,
                           {"a:update", "c:disable", "c:enable", "b:update", "c:update", "a:late", "b:late", "c:late"}},
                      Case{"ReparentingUnderInactiveObject",
                           nullptr,
                           [](Scene& s) { s.c->transform().SetParent(&s.off->transform()); },
                           false,
                           {"a:update", "c:disable", "b:update", "a:late", "b:late"}},
                      Case{"ReparentingOutOfInactiveObject",
                           [](Scene& s) { s.c->transform().SetParent(&s.off->transform()); },
                           [](Scene& s) { s.c->transform().SetParent(nullptr); },
                           false,
                           {"a:update", "c:enable", "b:update", "c:update", "a:late", "b:late", "c:late"}},
                      Case{"ActivatingEarlierObjectTwice",
                           [](Scene& s) { s.a->sceneObject().SetActive(false); },
                           [](Scene& s) {
                               s.a->sceneObject().SetActive(true);
                               s.a->sceneObject().SetActive(false);
                               // Three changes leave a active. Its place in the update walk has
                               // gone by, and the repeated activation must not earn it a second
                               // late update.
                               s.a->sceneObject().SetActive(true);
                           },
                           true,
                           {"b:update", "c:update", "a:enable", "a:disable", "a:enable", "a:late", "b:late", "c:late"}},
                      Case{"ComponentAddedMidWalkWaitsForItsStart",
                           nullptr,
                           [](Scene& s) {
                               // The hold lets the tag be set before OnCreate, so the entry reads
                               // "new:create" and not "r:create". The component is live at once
                               // but hasn't started, so it gets neither update nor late update in
                               // this frame.
                               Engine::Get().HoldCreation();
                               s.holder->AddComponent<Recorder>()->tag = "new";
                               Engine::Get().ReleaseCreation();
                           },
                           false,
                           {"a:update", "new:create", "new:enable", "b:update", "c:update", "a:late", "b:late",
                            "c:late"}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// An object counts as active only if its own flag and those of its ancestors are on. The chain is
// top, middle, leaf, born, and both switching and moving a parent must reach the far end of it.
TEST_F(EngineLifecycleTest, ActiveInHierarchyFollowsActivationAndReparentingDownTheSubtree) {
    auto* top = SceneObject::Create("top");
    auto* middle = SceneObject::Create("middle", &top->transform());
    auto* leaf = SceneObject::Create("leaf", &middle->transform());
    auto* other = SceneObject::Create("other");
    top->SetActive(false);
    EXPECT_FALSE(leaf->activeInHierarchy());
    auto* born = SceneObject::Create("born", &leaf->transform());
    EXPECT_FALSE(born->activeInHierarchy()) << "an object made under an inactive one";
    // Only top was switched off, so moving middle under the active other brings the three objects
    // below top back on.
    middle->transform().SetParent(&other->transform());
    EXPECT_TRUE(middle->activeInHierarchy());
    EXPECT_TRUE(born->activeInHierarchy());
    leaf->SetActive(false);
    other->SetActive(false);
    // Switching other back on must not override leaf's own flag, which was turned off separately.
    other->SetActive(true);
    EXPECT_TRUE(middle->activeInHierarchy());
    EXPECT_FALSE(born->activeInHierarchy()) << "its own parent is still off";
    leaf->SetActive(true);
    EXPECT_TRUE(born->activeInHierarchy());
    // top has been inactive since the start, so leaf and born go off again although their own
    // flags are on.
    leaf->transform().SetParent(&top->transform());
    EXPECT_FALSE(born->activeInHierarchy());
}

}  // namespace
