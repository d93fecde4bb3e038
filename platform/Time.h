#pragma once
// The engine's clocks, written by the frame loop and read by everyone.
// Inside the physics phase DeltaTime() is the fixed step.
namespace engine {

class Time {
public:
    static float DeltaTime();          // scaled frame time (the fixed step during physics)
    static float UnscaledDeltaTime();  // real frame time
    static float FixedDeltaTime();     // physics step in game time (0.02 s)
    static double GameTime();          // sum of scaled frame times
    static double RealTime();          // sum of real frame times since start
    static float TimeScale();
    static void SetTimeScale(float scale);  // negative values clamp to 0
    static long FrameCount();
    static float MaximumDeltaTime();  // cap on one frame's game time (1/3 s)

    // A wait, a delayed destroy or a fixed step due within this many seconds
    // of now counts as due: the clocks are sums of float frame times.
    static constexpr double kDueTolerance = 1e-9;
    static constexpr double kStepTolerance = 1e-7;
    // Running frames "for S seconds" stops this short of S, so rounding in
    // the sum of frame times never adds a frame.
    static constexpr double kRunLengthTolerance = 1e-6;

    // Frame-loop side.
    struct State {
        float deltaTime = 0;
        float unscaledDeltaTime = 0;
        float fixedDeltaTime = 0.02f;
        double gameTime = 0;
        double realTime = 0;
        float timeScale = 1;
        long frameCount = 0;
        float maximumDeltaTime = 1.0f / 3.0f;
        bool inPhysics = false;
        long phaseStamp = 0;  // bumped at the start of every frame phase
    };
    static State& Mutable();
    static void Reset();
};

}  // namespace engine
