/*
 * Runs one scripted session from start to exit code: it checks the options, prepares the engine,
 * loads the optional start scene and hands over to ScriptRun.
 */
#include "app/HeadlessCommand.h"

#include "app/EngineSetUp.h"

#include <cstdint>
#include <iostream>

#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/script/ScriptRun.h"

int RunHeadless(const HeadlessOptions& options) {
    if (options.script.empty()) {
        std::cerr << "--headless needs --script FILE\n";
        return engine::ScriptRun::kUnreadable;
    }
    // Seeded before set-up and scene load, so random draws made there already follow the seed; 0
    // counts as a seed.
    if (options.seed >= 0) engine::Random::InitState(static_cast<std::uint64_t>(options.seed));
    SetUpEngine();
    if (!options.startScene.empty() && !engine::Engine::Get().LoadSceneNow(options.startScene)) {
        std::cerr << "scene '" << options.startScene << "' did not load\n";
        return engine::ScriptRun::kFailed;
    }
    return engine::ScriptRun::RunFile(options.script, std::cout, std::cerr, options.trace);
}
