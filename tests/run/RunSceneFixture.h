#pragma once
// A run scene built in code around the shipped canvas: the application object
// and the data layer, the run scene's canvas from its scene file, the player,
// the distance marker and the run manager.
#include <string>

#include <nlohmann/json.hpp>

#include "RunFixture.h"
#include "app/EngineSetUp.h"
#include "platform/ObjectPath.h"
#include "platform/TextResources.h"
#include "platform/render/WorldText.h"
#include "platform/scene/SceneFiles.h"

class RunSceneFixture : public RunFixture {
protected:
    static constexpr const char* kCanvasScene = "ShippedRunCanvas";

    static engine::SceneObject* BuildShippedCanvas() {
        RegisterComponentTypes();  // no hooks: the tests drive the screens by their calls
        const auto text = engine::TextResources::Load(engine::SceneFiles::ResourcePath("Gameplay"));
        if (!text) return nullptr;
        const nlohmann::json scene = nlohmann::json::parse(*text);
        nlohmann::json objects = nlohmann::json::array();
        for (const nlohmann::json& object : scene.at("objects"))
            if (object.value("name", "") == "Canvas") objects.push_back(object);
        engine::TextResources::SetOverride(engine::SceneFiles::ResourcePath(kCanvasScene),
                                           nlohmann::json{{"objects", objects}}.dump());
        std::string error;
        const bool built = engine::SceneFiles::Build(kCanvasScene, &error);
        EXPECT_TRUE(built) << error;
        return built ? engine::ObjectPath::FindFromRoot("Canvas") : nullptr;
    }

    // Builds the first scene's objects; the run scene follows with BuildRun().
    void StartApplication(TutorialStage stage) {
        StoreStage(stage);
        MakeAdvertising();
        MakeApplicationObject();
        MakeDataLayer();
    }

    // The run scene's canvas as shipped: the "Canvas" object of
    // assets/scenes/Gameplay.json, built alone with its screens and their
    // components. Without `withTutorialGroup` its tutorial group is removed.
    void BuildRun(bool withTutorialGroup = false) {
        canvas = BuildShippedCanvas();
        ASSERT_NE(canvas, nullptr);
        menus = canvas->GetComponent<IngameMenuController>();
        engine::SceneObject* group = Object("TutorialGroup");
        if (withTutorialGroup) tutGroup = group;
        else if (group) engine::SceneObject::DestroyImmediate(group);

        player = engine::SceneObject::Create("Player");
        marker = engine::SceneObject::Create("DistanceMarker");
        markerText = marker->AddComponent<engine::WorldText>();
        engine::SceneObject* managerObject = engine::SceneObject::Create("GameplayManager");
        engine::Engine::Get().HoldCreation();
        run = managerObject->AddComponent<GameplayManager>();
        run->distanceMarker = &marker->transform();
        if (tutGroup) run->tutGroup = tutGroup.Get();
        engine::Engine::Get().ReleaseCreation();
        Frames(1);
    }

    // A run past its pre-run screen and countdown, at full time scale.
    void StartUnpausedRun(TutorialStage stage, bool withTutorialGroup = false) {
        StartApplication(stage);
        BuildRun(withTutorialGroup);
        Unpause();
    }

    // Unpauses the run at full time scale, as the pre-run screen's Play leaves it once the countdown is over.
    void Unpause() {
        run->gamePaused = false;
        run->StopTimeScaleCoroutine();
        engine::Time::SetTimeScale(1);
    }

    void MoveTo(float z) { run->SetPlayerPositionVariable(0, 0, z); }

    // Walks the player forward to z in steps of `step` metres, one frame each.
    void WalkTo(float z, float step = 5) {
        for (float at = run->GetPlayerPositionZ() + step; at < z; at += step) {
            MoveTo(at);
            Frames(1);
        }
        MoveTo(z);
        Frames(1);
    }

    // An object of the canvas by its path below it.
    static engine::SceneObject* Object(const std::string& path) {
        return engine::ObjectPath::FindFromRoot("Canvas/" + path);
    }
    static bool Active(const std::string& path) { return Object(path)->activeSelf(); }

    engine::SceneObject* canvas = nullptr;
    IngameMenuController* menus = nullptr;
    engine::SceneObject* player = nullptr;
    engine::SceneObject* marker = nullptr;
    engine::WorldText* markerText = nullptr;
    engine::Ref<engine::SceneObject> tutGroup;
    GameplayManager* run = nullptr;
};
