/*
 * Loads the save file at start-up, holds the current state and writes it whole on every save. A
 * missing file quietly leads to a first-ever state; an unreadable one is first moved aside so that
 * later saves cannot overwrite it. If the move fails, damagedFileInPlace stops all writing until
 * Reset. SaveCurrentState attaches the live wallet and passes the state on to SaveState.
 */
#include "data/GameStateManager.h"

#include <exception>

#include "data/InventoryManager.h"
#include "data/save/GameStateReader.h"
#include "data/save/GameStateWriter.h"
#include "data/save/SavedListShapes.h"
#include "platform/DebugLog.h"
#include "platform/PersistentData.h"

std::shared_ptr<GameState> GameStateManager::currentState;
// While set, SaveState still replaces the state in memory but leaves the disk alone.
bool GameStateManager::damagedFileInPlace = false;

void GameStateManager::SetAside(const std::string& path, const std::string& reason) {
    std::string whyNotMoved;
    if (const auto movedTo = engine::PersistentData::MoveAside(path, whyNotMoved)) {
        engine::DebugLog::Error("Save file " + path + " cannot be read (" + reason + "); moved aside as " + *movedTo +
                                "; starting from the first-ever state");
        return;
    }
    damagedFileInPlace = true;
    engine::DebugLog::Error("Save file " + path + " cannot be read (" + reason + ") and could not be moved aside (" +
                            whyNotMoved +
                            "); it is kept as it is and nothing is saved over it, so this session starts from the "
                            "first-ever state and its progress is not saved");
}

std::string GameStateManager::SaveFilePath() { return engine::PersistentData::Path() + "/g.s"; }

void GameStateManager::Initialize() {
    currentState = LoadSavedStateFromDisk();
    // The new state exists in memory only until the first save.
    if (!currentState) currentState = GameState::GetFirstEverGameState();
}

const std::shared_ptr<GameState>& GameStateManager::CurrentState() { return currentState; }

std::shared_ptr<GameState> GameStateManager::LoadSavedStateFromDisk() {
    const std::string path = SaveFilePath();
    const auto file = engine::PersistentData::Read(path, kMaxSaveFileBytes);
    // Not treated as damage: nothing is logged or moved.
    if (file.outcome == engine::PersistentData::FileRead::Outcome::Missing) return nullptr;
    if (!file.Ok()) {
        SetAside(path, file.reason);
        return nullptr;
    }
    try {
        return GameStateReader::Read(file.bytes);
    } catch (const std::exception& error) {
        SetAside(path, error.what());
        return nullptr;
    }
}

void GameStateManager::SaveState(const std::shared_ptr<GameState>& givenState) {
    // A null state is ignored, so the current one stays.
    if (!givenState) return;
    const std::string path = SaveFilePath();
    // The start-up has said that an unreadable file is kept in place; it stays untouched.
    if (!damagedFileInPlace && !engine::PersistentData::WriteAllDurable(path, GameStateWriter::Write(givenState))) {
        // Reached only when a write was tried and failed, so a file kept in place does not cause
        // an error line on every save.
        engine::DebugLog::Error("Could not save the game to " + path +
                                (engine::PersistentData::Exists(path) ? "; the previous save file is kept"
                                                                      : "; there is no earlier save file"));
    }
    // Also done after a failed write: progress stays in memory and the next save tries again with
    // the whole state.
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

// Leaves the save file alone. Until Initialize runs again, SaveCurrentState only logs a warning.
void GameStateManager::Reset() {
    currentState.reset();
    damagedFileInPlace = false;
    SavedListShapes::Clear();
}
