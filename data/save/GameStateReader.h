#pragma once
// Makes a game state from the bytes of a save file. Objects are made only for
// the saved classes, found by class name (any library name is accepted) and
// filled member by member by name; shared objects come back shared; every
// value is checked for its kind and range. Lists keep the capacity and change
// counter they were saved with (SavedListShapes). Throws NrbfFormatError for
// a file that is not a readable game state.
#include <cstdint>
#include <memory>
#include <span>

#include "data/GameState.h"

class GameStateReader {
public:
    static std::shared_ptr<GameState> Read(std::span<const std::uint8_t> bytes);
};
