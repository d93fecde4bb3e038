#pragma once
// Turns a game state into the bytes of the save file (the binary object-graph
// stream with the class records of SaveClassLayouts). Lists are written with
// the capacity and change counter that SavedListShapes keeps for them.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/GameState.h"

class GameStateWriter {
public:
    static std::vector<std::uint8_t> Write(const std::shared_ptr<GameState>& state);
};
