#pragma once
// A run scene with riding: the run manager's scene (RunSceneFixture) plus the
// player character with its ring, the traffic manager on the shipped vehicle
// templates, the touch input and the camera rig, registered as the run
// manager's set-up would find them. Helpers drive the pointer and frames.
#include <functional>
#include <string>
#include <vector>

#include "RunSceneFixture.h"
#include "platform/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/InputHook.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Instantiate.h"
#include "run/CameraController.h"
#include "run/CameraShake.h"
#include "run/Character.h"
#include "run/CharacterAnimation.h"
#include "run/InputController.h"
#include "run/RidingComponents.h"
#include "run/PoliceComponents.h"
#include "run/RoadComponents.h"
#include "run/Vehicle.h"
#include "run/VehicleManager.h"

class RidingFixture : public RunSceneFixture {
protected:
    void SetUp() override {
        RunSceneFixture::SetUp();
        engine::Input::Reset();
        engine::InstallInputHook();
        engine::PhysicsWorld::Install();
        engine::Screen::dpi = 160;
        engine::RegisterPhysicsComponents();
        engine::RegisterRenderComponents();
        RegisterRidingComponents();
        RegisterRoadComponents();
        RegisterPoliceComponents();
    }

    void TearDown() override {
        engine::Input::Reset();
        RunSceneFixture::TearDown();
    }

    // A normal run, unpaused, with the player on the first vehicle.
    // `afterStart` runs once the data layer is up, before the run scene is built.
    void BuildRiding(TutorialStage stage = TutorialStage::PostTutorial,
                     std::vector<std::string> bulls = {"VehicleTinroofSedan"}, std::function<void()> afterStart = {}) {
        StartApplication(stage);
        if (afterStart) afterStart();
        BuildRun(stage == TutorialStage::CollectCash);
        engine::SceneObject* ring = engine::Instantiate("LassoRing", &player->transform());
        ring->SetName("Lasso");
        character = player->AddComponent<Character>();
        animation = player->AddComponent<CharacterAnimation>();
        character->allCharacters = skins;
        GameplayManager::character = character;
        GameplayManager::playerTransform = &player->transform();

        engine::SceneObject* trafficObject = engine::SceneObject::Create("VehicleManager");
        engine::Engine::Get().HoldCreation();
        traffic = trafficObject->AddComponent<VehicleManager>();
        for (const std::string& name : bulls) traffic->allBulls.push_back({name});
        engine::Engine::Get().ReleaseCreation();
        GameplayManager::vehicleManager = traffic;

        input = engine::SceneObject::Create("InputController")->AddComponent<InputController>();
        GameplayManager::inputController = input;

        engine::SceneObject* group = engine::SceneObject::Create("CameraGroup");
        follow = group->AddComponent<CameraController>();
        engine::SceneObject* cameraObject = engine::SceneObject::Create("Main Camera", &group->transform());
        GameplayManager::mainCamera = cameraObject->AddComponent<engine::Camera>();
        shake = cameraObject->AddComponent<CameraShake>();
        Frames(1);
        // As the pre-run screen's Play leaves the run once its countdown is over.
        Unpause();
        menus->StopSequence("ResumeCountdown");
        run->SetAfterResumeCountdown(false);
        run->specialLerpForTimeScale = false;
    }

    Vehicle* Ridden() const {
        engine::Transform* t = traffic->GetMountedVehicle();
        return t ? t->sceneObject().GetComponent<Vehicle>() : nullptr;
    }
    static Vehicle* VehicleOf(engine::Transform* t) { return t ? t->sceneObject().GetComponent<Vehicle>() : nullptr; }

    // Lets the first eleven frames of input pass.
    void SettleInput() { Frames(12); }

    void Hold(float x, float y = 500) {
        engine::Input::FeedPointerDown({x, y});
        Frames(1);
    }
    void DragTo(float x, float y = 500) {
        engine::Input::FeedPointerMove({x, y});
        Frames(1);
    }
    void Release() {
        engine::Input::FeedPointerUp(engine::Input::PointerPosition());
        Frames(1);
    }
    void Tap() {
        engine::Input::FeedPointerDown({270, 500});
        Frames(1);
        engine::Input::FeedPointerUp({270, 500});
        Frames(1);
    }
    // Frames until the condition holds (at most `limit`); true when it did.
    template <class F> bool FramesUntil(F&& condition, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            Frames(1);
        }
        return condition();
    }

    // The player skin templates the character is configured with.
    std::vector<engine::TemplateRef> skins = {{"Ferrow1"}};
    Character* character = nullptr;
    CharacterAnimation* animation = nullptr;
    VehicleManager* traffic = nullptr;
    InputController* input = nullptr;
    CameraController* follow = nullptr;
    CameraShake* shake = nullptr;
};
