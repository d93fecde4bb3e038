/*
 * Keeps the clock values in one static State, which the frame loop changes through Mutable and the
 * getters read afresh on each call.
 */
#include "platform/Time.h"

namespace engine {

Time::State& Time::Mutable() {
    static State state;
    return state;
}

void Time::Reset() { Mutable() = State{}; }

// Follows inPhysics, so whoever sets that flag must clear it when the phase ends.
float Time::DeltaTime() { return Mutable().inPhysics ? Mutable().fixedDeltaTime : Mutable().deltaTime; }
float Time::UnscaledDeltaTime() { return Mutable().unscaledDeltaTime; }
float Time::FixedDeltaTime() { return Mutable().fixedDeltaTime; }
double Time::GameTime() { return Mutable().gameTime; }
double Time::RealTime() { return Mutable().realTime; }
float Time::TimeScale() { return Mutable().timeScale; }
void Time::SetTimeScale(float scale) { Mutable().timeScale = scale < 0 ? 0 : scale; }
long Time::FrameCount() { return Mutable().frameCount; }
float Time::MaximumDeltaTime() { return Mutable().maximumDeltaTime; }

}  // namespace engine
