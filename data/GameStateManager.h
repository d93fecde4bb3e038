#pragma once
// Owner of the current game state for the whole process, and its save file
// "<persistent data>/g.s". Main thread only; a save writes the file
// synchronously inside the operation that changed the data.
#include <memory>
#include <string>

#include "data/GameState.h"

class GameStateManager {
public:
    // Start-up step 2: loads the save file or, when there is none (or it cannot
    // be read: it is then moved aside and logged), builds the first-ever state.
    // Writes nothing.
    static void Initialize();

    // Null until Initialize has run; afterwards the one graph of the process.
    static const std::shared_ptr<GameState>& CurrentState();

    // Re-attaches the live wallet (InventoryManager::Currencies()) to the
    // current state, then saves it whole. Every change to saved data ends here.
    static void SaveCurrentState();

    // Writes the whole graph of the given state (replacing the file at once:
    // the old or the new complete file is always left), then makes it current.
    static void SaveState(const std::shared_ptr<GameState>& givenState);

    // The state in the save file, or null when there is no file. A file that
    // cannot be read is moved aside and logged, and null is returned.
    static std::shared_ptr<GameState> LoadSavedStateFromDisk();

    // engine::PersistentData::Path() + "/g.s".
    static std::string SaveFilePath();

    // Drops the current state (tests start each case from nothing).
    static void Reset();

private:
    static std::shared_ptr<GameState> currentState;
};
