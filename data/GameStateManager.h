#pragma once
// Owner of the current game state for the whole process, and its save file
// "<persistent data>/g.s". Main thread only; a save writes the file
// synchronously inside the operation that changed the data.
#include <cstddef>
#include <memory>
#include <string>

#include "data/GameState.h"

class GameStateManager {
public:
    // A save holds kilobytes; a longer file is taken for a damaged one.
    static constexpr std::size_t kMaxSaveFileBytes = 8 * 1024 * 1024;

    // Start-up step 2: loads the save file or, when there is none (or it cannot
    // be read: it is then moved aside, or kept in place when it cannot be
    // moved, and logged), builds the first-ever state. Writes nothing.
    static void Initialize();

    // Null until Initialize has run; afterwards the one graph of the process.
    static const std::shared_ptr<GameState>& CurrentState();

    // Re-attaches the live wallet (InventoryManager::Currencies()) to the
    // current state, then saves it whole. Every change to saved data ends here.
    static void SaveCurrentState();

    // Writes the whole graph of the given state (replacing the file at once:
    // the old or the new complete file is always left), then makes it current.
    // While an unreadable save file could not be moved aside, nothing is
    // written over it.
    static void SaveState(const std::shared_ptr<GameState>& givenState);

    // The state in the save file, or null when there is no file. A file that
    // cannot be read (not a regular file, longer than kMaxSaveFileBytes, a read
    // error, not a game state) is moved aside and logged, and null is returned.
    static std::shared_ptr<GameState> LoadSavedStateFromDisk();

    // engine::PersistentData::Path() + "/g.s".
    static std::string SaveFilePath();

    // Drops the current state (tests start each case from nothing).
    static void Reset();

private:
    // Moves an unreadable save file aside or, failing that, keeps it in place
    // and stops every later save from writing over it.
    static void SetAside(const std::string& path, const std::string& reason);

    static std::shared_ptr<GameState> currentState;
    static bool damagedFileInPlace;
};
