// The preference writes of one frame: a first launch sets about a dozen keys
// in one frame. Gathered, they cost one durable write at the end of the
// frame; written through, as every change once was, a dozen. The argument is
// the number of keys already in the store (a large file makes each write dear).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/PreferenceStore.h"

namespace {

constexpr int kChangesPerFrame = 12;

class StoreOnDisk {
public:
    explicit StoreOnDisk(int keys) {
        std::filesystem::create_directories(dir);
        engine::PreferenceStore::LoadFrom((dir / "prefs.json").string());
        for (int i = 0; i < keys; ++i) engine::PreferenceStore::SetString("stored" + std::to_string(i), "a value");
        engine::PreferenceStore::Flush();
    }
    ~StoreOnDisk() {
        engine::PreferenceStore::ResetForTests();
        std::filesystem::remove_all(dir);
    }

private:
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "hh-prefs-bench";
};

void SetTheFramesKeys(int frame, bool writeEach) {
    for (int i = 0; i < kChangesPerFrame; ++i) {
        engine::PreferenceStore::SetInt("changed" + std::to_string(i), frame);
        if (writeEach) engine::PreferenceStore::Flush();
    }
}

void BM_PreferencesFrameGathered(benchmark::State& state) {
    StoreOnDisk store(static_cast<int>(state.range(0)));
    int frame = 0;
    for (auto _ : state) {
        SetTheFramesKeys(++frame, false);
        engine::PreferenceStore::Flush();  // the end of the frame
    }
    state.counters["durable_writes_per_frame"] = 1;
}
BENCHMARK(BM_PreferencesFrameGathered)->Arg(10)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_PreferencesFrameWrittenThrough(benchmark::State& state) {
    StoreOnDisk store(static_cast<int>(state.range(0)));
    int frame = 0;
    for (auto _ : state) SetTheFramesKeys(++frame, true);
    state.counters["durable_writes_per_frame"] = kChangesPerFrame;
}
BENCHMARK(BM_PreferencesFrameWrittenThrough)->Arg(10)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
