/*
 * Forwards to the registration functions of each layer and holds no state of its own: the engine's
 * physics, UI, render and audio types go in before the game's run, run-screen and service types,
 * and the scene files come last, after the hooks.
 */
#include "app/EngineSetUp.h"

#include "platform/audio/AudioComponents.h"
#include "platform/input/InputHook.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderComponents.h"
#include "platform/scene/SceneFiles.h"
#include "platform/ui/UiComponents.h"
#include "run/RunComponents.h"
#include "run_screens/RunScreenComponents.h"
#include "services/ServiceComponents.h"

void RegisterComponentTypes() {
    engine::RegisterPhysicsComponents();
    engine::RegisterUiComponents();
    engine::RegisterRenderComponents();
    engine::RegisterAudioComponents();
    RegisterRunComponents();
    RegisterRunScreenComponents();
    RegisterServiceComponents();
}

void SetUpEngine() {
    RegisterComponentTypes();
    engine::PhysicsWorld::Install();
    engine::InstallInputHook();
    engine::RegisterSceneFiles();
}
