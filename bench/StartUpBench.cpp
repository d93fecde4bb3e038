// Readying the engine for the game, as every start does (app/EngineSetUp):
// component types, handlers, hooks, scene files and the game's sound clips.
#include <benchmark/benchmark.h>

#include "app/EngineSetUp.h"
#include "platform/Engine.h"
#include "platform/audio/AudioClipLibrary.h"

namespace {

void BM_EngineSetUp(benchmark::State& state) {
    for (auto _ : state) {
        engine::AudioClipLibrary::Clear();  // as in a new process
        SetUpEngine();
    }
    engine::Engine::Get().Reset();
}
BENCHMARK(BM_EngineSetUp)->Unit(benchmark::kMicrosecond);

}  // namespace
