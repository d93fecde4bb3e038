// One whole save of a filled game state: serializing it, serializing and
// writing it durably, and loading it back.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "data/save/GameStateReader.h"
#include "data/save/GameStateWriter.h"
#include "data/save/SavedListShapes.h"
#include "platform/PersistentData.h"
#include "tests/data/SaveSampleState.h"

namespace {

// A garage of 12 collections and 60 missions: more than a long-time player has.
std::shared_ptr<GameState> FilledState() { return save_sample::State(12, 60); }

void BM_SaveSerialize(benchmark::State& state) {
    // Built before the loop, so filling the state is not part of the measured time.
    const auto game = FilledState();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto file = GameStateWriter::Write(game);
        // Every pass serializes the same state; the size reported below is that of the last pass.
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
    SavedListShapes::Clear();
}
BENCHMARK(BM_SaveSerialize);

void BM_SaveSerializeAndWriteDurably(benchmark::State& state) {
    const auto game = FilledState();
    const auto dir = std::filesystem::temp_directory_path() / "hh-save-bench";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "g.s").string();
    for (auto _ : state) {
        // The state is serialized anew in each pass, so the time covers both steps. The path stays
        // the same, so later passes write where a file already exists.
        if (!engine::PersistentData::WriteAllDurable(path, GameStateWriter::Write(game))) {
            state.SkipWithError("write failed");
            // SkipWithError does not leave the function; the break does end the loop, and the
            // directory is still removed below.
            break;
        }
    }
    std::filesystem::remove_all(dir);
    SavedListShapes::Clear();
}
BENCHMARK(BM_SaveSerializeAndWriteDurably)->Unit(benchmark::kMicrosecond);

void BM_SaveLoad(benchmark::State& state) {
    // Serialized once up front, so the loop times reading alone.
    const auto file = GameStateWriter::Write(FilledState());
    for (auto _ : state) {
        // The result goes out of scope at the end of each pass, so its destruction is timed too.
        auto loaded = GameStateReader::Read(file);
        benchmark::DoNotOptimize(loaded.get());
    }
    SavedListShapes::Clear();
}
BENCHMARK(BM_SaveLoad);

}  // namespace
