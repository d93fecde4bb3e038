/*
 * Assembles the run's registrations in one call: its own managers first, then the riding, road and
 * police types and the sound clips, and last the button handlers. The handlers reach the live
 * managers through their static instances.
 */
#include "run/RunComponents.h"

#include <functional>

#include "data/PlayerProfile.h"
#include "menus/TutorialManager.h"
#include "platform/ComponentRegistry.h"
#include "run/AudioManager.h"
#include "run/GameController.h"
#include "run/GameplayManager.h"
#include "run/PersistentObjectsHelper.h"
#include "run/PoliceComponents.h"
#include "run/RidingComponents.h"
#include "run/RoadComponents.h"
#include "run/RunSoundClips.h"

namespace {
// The instance is read when the button fires, not at registration, so a handler follows whichever
// run manager exists then and does nothing when there is none. The call is captured by value
// because the handler outlives this function.
void RunManagerHandler(const std::string& name, std::function<void(GameplayManager&)> call) {
    engine::ComponentRegistry::RegisterHandler("GameplayManager." + name, [call](engine::SceneObject&) {
        if (GameplayManager::instance) call(*GameplayManager::instance);
    });
}
}  // namespace

void RegisterRunComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<GameController>("GameController");
    ComponentRegistry::Register<PlayerProfile>("PlayerProfile");
    ComponentRegistry::Register<TutorialManager>("TutorialManager");
    ComponentRegistry::Register<PersistentObjectsHelper>("PersistentObjectsHelper");
    ComponentRegistry::Register<AudioManager>("AudioManager");
    ComponentRegistry::Register<GameplayManager>("GameplayManager");
    RegisterRidingComponents();
    RegisterRoadComponents();
    RegisterPoliceComponents();
    RegisterRunSoundClips();

    RunManagerHandler("PlayFromStartScreen", [](GameplayManager& run) { run.PlayFromStartScreen(); });
    RunManagerHandler("PauseButton", [](GameplayManager& run) { run.PauseButton(); });
    RunManagerHandler("Resume", [](GameplayManager& run) { run.Resume(); });
    RunManagerHandler("Restart", [](GameplayManager& run) { run.Restart(); });
    // The argument is part of the registered name, so the two variants are separate handlers; the
    // text in the brackets is not parsed here.
    RunManagerHandler("MainMenu(true)", [](GameplayManager& run) { run.MainMenu(true); });
    RunManagerHandler("MainMenu(false)", [](GameplayManager& run) { run.MainMenu(false); });
    // The plain menu scene's one button: back into a run.
    ComponentRegistry::RegisterHandler("GameController.LoadGameplay(false)", [](engine::SceneObject&) {
        if (GameController::instance) GameController::instance->LoadGameplay(false);
    });
}
