#pragma once
// The physics layers of the run's contacts, as the vehicle and obstacle
// templates set them ("layer" in the scene files).
struct RunLayers {
    static constexpr int Traffic = 9;
    static constexpr int Obstacles = 10;
    static constexpr int Police = 11;
};
