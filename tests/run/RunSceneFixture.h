#pragma once
// A run scene built in code: the application object and the data layer, a
// canvas with the in-run screens on the object paths the scene files use, the
// player, the distance marker and the run manager.
#include <map>

#include "support/ObjectPathBuilder.h"
#include "RunFixture.h"
#include "platform/render/WorldText.h"

class RunSceneFixture : public RunFixture {
protected:
    // Builds the first scene's objects; the run scene follows with BuildRun().
    void StartApplication(TutorialStage stage) {
        StoreStage(stage);
        MakeAdvertising();
        MakeApplicationObject();
        MakeDataLayer();
    }

    void BuildRun(bool withTutorialGroup = false) {
        canvas = engine::SceneObject::Create("Canvas");
        menus = canvas->AddComponent<IngameMenuController>();
        auto child = [&](const std::string& path, bool active) {
            engine::SceneObject* object = BuildObjectPath(*canvas, path);
            object->SetActive(active);
            objects[path] = object;
            return object;
        };
        for (const char* name :
             {"HUD/ScoreGroup", "HUD/CashGroup", "HUD/DistanceBarGroup", "HUD/NitroGroup", "HUD/PauseButton",
              "HUD/TutorialNumJumps", "HUD/CarCaptureTutorialGroup/Text", "HUD/CarCaptureTutorialEndGroup/Text",
              "HUD/HoldOnMessage/Text", "DeathScreen/BlackCover"})
            child(name, true);
        menus->hud = child("HUD", true);
        menus->distanceBarGroup = &objects["HUD/DistanceBarGroup"]->transform();
        menus->pauseMenu = child("PauseScreen", false);
        menus->tutorialPauseMenu = child("TutorialPauseScreen", false);
        menus->deathMenu = child("DeathScreen", false);
        menus->deathMissionsPopup = child("DeathMissionsPopupGroup", false);
        menus->headstartMenu = child("HeadstartScreen", false);
        menus->quitConfirmationPopup = child("QuitConfirmationPopup", false);
        menus->restartConfirmationPopup = child("RestartConfirmationPopup", false);
        menus->continuePopup = child("ContinuePopup", false);
        menus->loadingScreen = child("LoadingScreen", false);
        menus->noAdAvailablePopup = child("NoAdAvailable", false);
        menus->notEnoughCurrencyPopup = child("CannotAffordPopup", false);
        menus->adFinishWaitingBlackOverlay = child("AdFinishWaitingBlackOverlay", false);
        menus->shop = child("ShopScreen", false);
        menus->hudGroup = child("HUDGroup", false);
        menus->holdOnMessage = objects["HUD/HoldOnMessage"];
        for (int i = 1; i <= 3; ++i) {
            engine::SceneObject* digit = child("Pause" + std::to_string(i), false);
            (i == 1 ? menus->pause1 : i == 2 ? menus->pause2 : menus->pause3) = digit;
        }

        player = engine::SceneObject::Create("Player");
        marker = engine::SceneObject::Create("DistanceMarker");
        markerText = marker->AddComponent<engine::WorldText>();
        if (withTutorialGroup) tutGroup = engine::SceneObject::Create("TutorialGroup");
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

    bool Active(const std::string& path) const { return objects.at(path)->activeSelf(); }

    engine::SceneObject* canvas = nullptr;
    IngameMenuController* menus = nullptr;
    engine::SceneObject* player = nullptr;
    engine::SceneObject* marker = nullptr;
    engine::WorldText* markerText = nullptr;
    engine::Ref<engine::SceneObject> tutGroup;
    GameplayManager* run = nullptr;
    std::map<std::string, engine::SceneObject*> objects;
};
