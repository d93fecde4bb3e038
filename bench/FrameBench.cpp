/*
 * Measures how long the engine takes for one frame of 1/60 s while 200 objects turn, move and have
 * their position read. The engine is a single shared instance, so the benchmark resets it before
 * and after.
 */
#include <benchmark/benchmark.h>

#include "platform/Engine.h"
#include "platform/Time.h"

namespace {

class Spinner : public engine::Component {
protected:
    void OnUpdate() override { transform().Rotate({0, 90 * engine::Time::DeltaTime(), 0}); }
};

class Mover : public engine::Component {
protected:
    void OnUpdate() override { transform().Translate({0, 0, 10 * engine::Time::DeltaTime()}); }
};

class Follower : public engine::Component {
protected:
    // Runs in the late update and sums what it reads, so the position is put to use.
    void OnLateUpdate() override { sum += transform().position().z; }
    float sum = 0;
};

// One frame of a scene of 200 objects with three behaviours each.
void BM_Frame200Objects(benchmark::State& state) {
    auto& engine = engine::Engine::Get();
    engine.Reset();
    for (int i = 0; i < 200; ++i) {
        auto* o = engine::SceneObject::Create("Object " + std::to_string(i));
        o->AddComponent<Spinner>();
        o->AddComponent<Mover>();
        o->AddComponent<Follower>();
    }
    // One frame runs untimed, which keeps first-frame work out of the measurement.
    engine.Frame(1.0f / 60);
    for (auto _ : state) engine.Frame(1.0f / 60);
    engine.Reset();
}
BENCHMARK(BM_Frame200Objects);

}  // namespace
