#pragma once
// A fresh game under the script driver, as a player who has done the
// tutorial starts it: a new, empty data directory, the seeded random source,
// every store cleared and the engine readied. One session at a time; the
// destructor leaves the engine empty and removes the directory. Used by the
// ride benchmark and by the bot that recorded its script.
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>

#include "app/EngineSetUp.h"
#include "data/GameItemsCatalogue.h"
#include "data/GameStateManager.h"
#include "data/InventoryManager.h"
#include "data/ProgressManager.h"
#include "menus/TutorialManager.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/PersistentData.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "platform/input/Input.h"
#include "platform/script/ScriptDriver.h"
#include "platform/services/AdMediationService.h"

class RideSession {
public:
    explicit RideSession(std::uint64_t seed) {
        static int sessions = 0;
        dir_ = std::filesystem::temp_directory_path() /
               ("hh-ride-" + std::to_string(::getpid()) + "-" + std::to_string(++sessions));
        std::filesystem::remove_all(dir_);
        engine::PersistentData::SetPath(dir_.string());
        engine::DebugLog::SetEchoToStderr(false);
        Clear();
        engine::Random::InitState(seed);
        SetUpEngine();
        engine::PreferenceStore::SetInt(TutorialManager::kStagePreference,
                                        static_cast<int>(TutorialStage::PostTutorial));
    }
    ~RideSession() {
        Clear();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    RideSession(const RideSession&) = delete;
    RideSession& operator=(const RideSession&) = delete;

    // One driver line; empty on success, else the driver's error.
    std::string Run(const std::string& line) { return driver_.RunLine(line); }

private:
    static void Clear() {
        engine::Engine::Get().Reset();
        engine::Input::Reset();
        engine::PreferenceStore::ResetForTests();
        engine::AdMediationService::ResetForTests();
        InventoryManager::ResetForTests();
        ProgressManager::ResetForTests();
        GameStateManager::Reset();
        GameItemsCatalogue::ResetForTests();
    }

    std::filesystem::path dir_;
    std::ostringstream out_;
    engine::ScriptDriver driver_{out_};
};
