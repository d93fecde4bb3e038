#include "app/HeadlessCommand.h"

#include <cstdint>
#include <iostream>

#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/audio/AudioComponents.h"
#include "platform/input/InputHook.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderComponents.h"
#include "platform/scene/SceneFiles.h"
#include "platform/script/ScriptRun.h"
#include "platform/ui/UiComponents.h"

int RunHeadless(const HeadlessOptions& options) {
    if (options.script.empty()) {
        std::cerr << "--headless needs --script FILE\n";
        return engine::ScriptRun::kUnreadable;
    }
    if (options.seed >= 0) engine::Random::InitState(static_cast<std::uint64_t>(options.seed));
    engine::RegisterPhysicsComponents();
    engine::RegisterUiComponents();
    engine::RegisterRenderComponents();
    engine::RegisterAudioComponents();
    engine::PhysicsWorld::Install();
    engine::InstallInputHook();
    engine::RegisterSceneFiles();
    if (!options.startScene.empty() && !engine::Engine::Get().LoadSceneNow(options.startScene)) {
        std::cerr << "scene '" << options.startScene << "' did not load\n";
        return engine::ScriptRun::kFailed;
    }
    return engine::ScriptRun::RunFile(options.script, std::cout, std::cerr);
}
