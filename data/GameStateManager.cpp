#include "data/GameStateManager.h"

#include <exception>

#include "data/InventoryManager.h"
#include "data/save/GameStateReader.h"
#include "data/save/GameStateWriter.h"
#include "data/save/SavedListShapes.h"
#include "platform/DebugLog.h"
#include "platform/PersistentData.h"

std::shared_ptr<GameState> GameStateManager::currentState;

namespace {

// Keeps an unreadable save file for inspection and lets the player start anew.
void SetAside(const std::string& path, const std::string& reason) {
    const auto movedTo = engine::PersistentData::MoveAside(path);
    if (movedTo) {
        engine::DebugLog::Error("Save file " + path + " cannot be read (" + reason + "); moved aside as " + *movedTo +
                                "; starting from the first-ever state");
    } else {
        engine::DebugLog::Error("Save file " + path + " cannot be read (" + reason +
                                ") and could not be moved aside; starting from the first-ever state");
    }
}

}  // namespace

std::string GameStateManager::SaveFilePath() { return engine::PersistentData::Path() + "/g.s"; }

void GameStateManager::Initialize() {
    currentState = LoadSavedStateFromDisk();
    if (!currentState) currentState = GameState::GetFirstEverGameState();
}

const std::shared_ptr<GameState>& GameStateManager::CurrentState() { return currentState; }

std::shared_ptr<GameState> GameStateManager::LoadSavedStateFromDisk() {
    const std::string path = SaveFilePath();
    if (!engine::PersistentData::Exists(path)) return nullptr;
    const auto bytes = engine::PersistentData::ReadAll(path);
    if (!bytes) {
        SetAside(path, "the file cannot be opened");
        return nullptr;
    }
    try {
        return GameStateReader::Read(*bytes);
    } catch (const std::exception& error) {
        SetAside(path, error.what());
        return nullptr;
    }
}

void GameStateManager::SaveState(const std::shared_ptr<GameState>& givenState) {
    if (!givenState) return;
    const std::string path = SaveFilePath();
    if (!engine::PersistentData::WriteAllDurable(path, GameStateWriter::Write(givenState))) {
        engine::DebugLog::Error("Could not write the save file " + path + "; the previous file is kept");
    }
    currentState = givenState;
}

void GameStateManager::SaveCurrentState() {
    if (!currentState) {
        engine::DebugLog::Warning("SaveCurrentState before the game state exists; nothing saved");
        return;
    }
    // The live wallet is re-attached; before the live stores exist the loaded one stays.
    if (InventoryManager::Currencies()) currentState->currencyAccounts = InventoryManager::Currencies();
    SaveState(currentState);
}

void GameStateManager::Reset() {
    currentState.reset();
    SavedListShapes::Clear();
}
