#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Time.h"

using namespace engine;

namespace {

std::vector<std::string>* journal = nullptr;

// Records every callback it receives as "<tag>:<callback>".
class Recorder : public Component {
public:
    std::string tag = "r";
    int setUpOrder = 0;
    int SetUpOrder() const override { return setUpOrder; }

protected:
    void Note(const char* what) {
        if (journal) journal->push_back(tag + ":" + what);
    }
    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnUpdate() override { Note("update"); }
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
        Engine::Get().Reset();
        journal = nullptr;
    }
    std::vector<std::string> log;
};

TEST_F(EngineLifecycleTest, FirstFrameRunsCallbacksInOrder) {
    auto* o = SceneObject::Create("A");
    auto* r = o->AddComponent<Recorder>();
    EXPECT_EQ(log, (std::vector<std::string>{"r:create", "r:enable"}));
    r->tag = "configured";  // configured between creation and set-up
    log.clear();
    Engine::Get().Frame(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"configured:start", "configured:physics", "configured:update",
                                             "configured:late"}));
    log.clear();
    SceneObject::Destroy(o);
    EXPECT_TRUE(log.empty()) << "destruction waits for the end of the frame";
    Engine::Get().Frame(0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"configured:update", "configured:late", "configured:disable",
                                             "configured:destroy"}));
}

TEST_F(EngineLifecycleTest, InactiveObjectDefersCreationUntilActivated) {
    auto* o = SceneObject::Create("A");
    o->SetActive(false);
    o->AddComponent<Recorder>();
    Engine::Get().Frame(0.02f);
    EXPECT_TRUE(log.empty());
    o->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"r:create", "r:enable"}));
    log.clear();
    o->SetActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"r:disable"}));
    log.clear();
    Engine::Get().Frame(0.02f);
    EXPECT_TRUE(log.empty()) << "inactive objects get no per-frame calls and no set-up";
}

TEST_F(EngineLifecycleTest, DisabledComponentIsCreatedButNotStartedOrUpdated) {
    auto* o = SceneObject::Create("A");
    Engine::Get().HoldCreation();
    auto* r = o->AddComponent<Recorder>();
    r->SetEnabled(false);
    Engine::Get().ReleaseCreation();
    EXPECT_EQ(log, (std::vector<std::string>{"r:create"}));
    Engine::Get().Frame(0.02f);
    EXPECT_EQ(log.size(), 1u);
    r->SetEnabled(true);
    Engine::Get().Frame(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"r:create", "r:enable", "r:start", "r:physics", "r:update", "r:late"}));
}

TEST_F(EngineLifecycleTest, SetUpOrderPutsEarlyComponentsFirst) {
    auto* a = SceneObject::Create("A")->AddComponent<Recorder>();
    a->tag = "a";
    auto* b = SceneObject::Create("B")->AddComponent<Recorder>();
    b->tag = "manager";
    b->setUpOrder = -1000;
    log.clear();
    Engine::Get().Frame(0.0f);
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
    Engine::Get().SendApplicationQuit();
    EXPECT_EQ(log, (std::vector<std::string>{"r:pause", "r:quit"}));
}

TEST_F(EngineLifecycleTest, SceneLoadKeepsPersistentObjects) {
    int built = 0;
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
    EXPECT_FALSE(Engine::Get().LoadSceneNow("Missing"));
}

TEST_F(EngineLifecycleTest, PostedCallsRunOnTheMainLoop) {
    int calls = 0;
    std::thread worker([&] { Engine::Get().Post([&] { ++calls; }); });
    worker.join();
    EXPECT_EQ(calls, 0);
    Engine::Get().Frame(0.02f);
    EXPECT_EQ(calls, 1);
}

}  // namespace
