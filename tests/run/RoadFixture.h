#pragma once
// Fixture of the road tests: a run scene built in code with the road's
// groups and components, and small templates given as text overrides.
#include <string>

#include "RunSceneFixture.h"
#include "data/IngameTracker.h"
#include "platform/TextResources.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/render/RenderComponents.h"
#include "platform/scene/Templates.h"
#include "run/PatchGenerator.h"
#include "run/PoolManager.h"
#include "run/Randomizer.h"
#include "run/PoliceComponents.h"
#include "run/RoadComponents.h"

class RoadFixture : public RunSceneFixture {
protected:
    void SetUp() override {
        RunSceneFixture::SetUp();
        engine::RegisterPhysicsComponents();
        engine::RegisterRenderComponents();
        RegisterRoadComponents();
        RegisterPoliceComponents();
        engine::TextResources::ClearOverrides();
        engine::Templates::ClearCache();
    }

    void TearDown() override {
        RunSceneFixture::TearDown();
        engine::TextResources::ClearOverrides();
        engine::Templates::ClearCache();
    }

    static void DefineTemplate(const std::string& name, const std::string& json) {
        engine::TextResources::SetOverride(engine::Templates::ResourcePath(name), json);
    }

    // A template with the given components (a JSON list body) and StartPoint/EndPoint markers.
    static void DefineMarked(const std::string& name, const std::string& components, float start, float end,
                             int layer = 0, const std::string& extraChildren = "") {
        DefineTemplate(name, "{\"name\":\"" + name + "\",\"layer\":" + std::to_string(layer) + ",\"components\":[" +
                                 components + "],\"children\":[{\"name\":\"StartPoint\",\"position\":[0,0," +
                                 std::to_string(start) + "]},{\"name\":\"EndPoint\",\"position\":[0,0," +
                                 std::to_string(end) + "]}" + extraChildren + "]}");
    }

    // The run scene's road objects; call before BuildRun so the registry finds them.
    void MakeRoadObjects() {
        for (const char* name : {"ObstaclesGroup", "CopVehiclesGroup", "CashGroup", "ParticlesGroup"})
            engine::SceneObject::Create(name);
        engine::SceneObject::Create("PoolManager")->AddComponent<PoolManager>();
        tracker = engine::SceneObject::Create("IngameTracker")->AddComponent<IngameTracker>();
    }

    // Starts the application at a stage after the tutorial and builds the run scene.
    void StartRun(TutorialStage stage = TutorialStage::PostTutorial) {
        StartApplication(stage);
        MakeRoadObjects();
        BuildRun();
    }

    static int ChildCount(const char* group) {
        engine::SceneObject* g = engine::SceneObject::Find(group);
        return g ? g->transform().childCount() : -1;
    }

    // Lets the start-of-run resume countdown run out, then runs at full time scale.
    void SettleRun() {
        Frames(300);
        Unpause();
    }

    IngameTracker* tracker = nullptr;
};
