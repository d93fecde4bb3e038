#pragma once
// How much new traffic the traffic manager sends: dense (its density eases
// from 0.6 to 0.9 with the run's difficulty), light (0.2 to 0.3) or none (it
// also restarts its spawning from the visible end of the road).
enum class TrafficLevel : int {
    None = 0,
    Light = 1,
    Dense = 2,
};
