#pragma once
// The road pattern's modes: the run alternates by distance between traffic,
// a gap, obstacles and a short stretch after them; a car capture interrupts
// the cycle with a chase, a roadblock and a gap after it. The numbers are the
// modes' values as logged and tested.
enum class PatternMode : int {
    Traffic = 1,
    TrafficEnding = 100,  // entered without entry actions: mode 1's traffic and obstacles stay
    Gap = 2,
    Obstacles = 3,
    AfterObstacles = 20,  // entered without entry actions: light traffic stays, obstacles off
    CaptureChase = 7,
    Roadblock = 4,
    GapAfterRoadblock = 5,
};
