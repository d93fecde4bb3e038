// The shipped run scene replayed headless: the long ride of
// bench/scripts/long-ride.txt (one life of several minutes, recorded by
// bench/tools/RideBot.cpp) under the script driver. The time is that of the
// ride's frames, from the first touch on; the counters give the mean and the
// 99th percentile of a frame, the live components after 30 s and after 5
// minutes of the life and at its end, and where the ride ended (distance,
// score, 1 while the player is still riding), which tells a replay that
// follows the recording from one that lost it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/RideSession.h"
#include "platform/Time.h"
#include "run/GameplayManager.h"

namespace {

constexpr std::uint64_t kRideSeed = 1;
constexpr long kFramesPerSecond = 60;
constexpr long kEarlySample = 30 * kFramesPerSecond;
constexpr long kLateSample = 300 * kFramesPerSecond;

std::vector<std::string> ScriptLines() {
    std::ifstream in(std::string(HH_BENCH_DIR) + "/scripts/long-ride.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

long LiveComponents() {
    long live = 0;
    for (engine::Component* c : engine::Engine::Get().FindObjectsOfType<engine::Component>())
        if (c->IsLive()) ++live;
    return live;
}

long Frame() { return static_cast<long>(engine::Time::FrameCount()); }

// Times one ride. Frames of "frames N" lines are run and timed one by one;
// every other line of the ride is one frame of the driver, timed whole.
class RideClock {
public:
    bool Ride(const std::vector<std::string>& lines, std::string& error) {
        RideSession session(kRideSeed);
        bool riding = false;
        for (const std::string& line : lines) {
            riding = riding || line.rfind("hold", 0) == 0;
            if (!riding) {
                error = session.Run(line);
                if (!error.empty()) return false;
                continue;
            }
            if (lifeStart_ < 0) lifeStart_ = Frame();
            if (line.rfind("frames ", 0) == 0) {
                const long frames = std::stol(line.substr(7));
                for (long i = 0; i < frames; ++i)
                    Timed([] { engine::Engine::Get().Frame(engine::ScriptDriver::kFrameTime); });
                continue;
            }
            const long before = Frame();
            Timed([&] { error = session.Run(line); });
            if (!error.empty()) return false;
            if (Frame() > before) frameTimes_.back() /= static_cast<double>(Frame() - before);
        }
        liveEnd_ = LiveComponents();
        if (GameplayManager* run = GameplayManager::instance.Get()) {
            distance_ = run->distanceTravelled;
            score_ = run->GetScore();
            alive_ = !run->dead && !run->almostDead;
        }
        return true;
    }

    void Report(benchmark::State& state) const {
        std::vector<double> sorted = frameTimes_;
        std::sort(sorted.begin(), sorted.end());
        double total = 0;
        for (double t : frameTimes_) total += t;
        const std::size_t n = sorted.size();
        state.counters["frames"] = static_cast<double>(n);
        state.counters["ms_per_frame"] = n ? total * 1e3 / static_cast<double>(n) : 0;
        state.counters["p99_ms"] = n ? sorted[std::min(n - 1, n * 99 / 100)] * 1e3 : 0;
        state.counters["live_30s"] = static_cast<double>(live30s_);
        state.counters["live_5min"] = static_cast<double>(live5min_);
        state.counters["live_end"] = static_cast<double>(liveEnd_);
        state.counters["distance"] = distance_;
        state.counters["score"] = score_;
        state.counters["alive"] = alive_ ? 1 : 0;
    }

    double Total() const {
        double total = 0;
        for (double t : frameTimes_) total += t;
        return total;
    }

private:
    template <class F> void Timed(F&& run) {
        const auto start = std::chrono::steady_clock::now();
        run();
        const auto end = std::chrono::steady_clock::now();
        frameTimes_.push_back(std::chrono::duration<double>(end - start).count());
        const long life = Frame() - lifeStart_;
        if (live30s_ < 0 && life >= kEarlySample) live30s_ = LiveComponents();
        if (live5min_ < 0 && life >= kLateSample) live5min_ = LiveComponents();
    }

    std::vector<double> frameTimes_;
    long lifeStart_ = -1;
    long live30s_ = -1;
    long live5min_ = -1;
    long liveEnd_ = 0;
    double distance_ = 0;
    double score_ = 0;
    bool alive_ = false;
};

void BM_LongRide(benchmark::State& state) {
    const std::vector<std::string> lines = ScriptLines();
    if (lines.empty()) {
        state.SkipWithError("bench/scripts/long-ride.txt is missing");
        return;
    }
    for (auto _ : state) {
        RideClock clock;
        std::string error;
        if (!clock.Ride(lines, error)) {
            state.SkipWithError(("the ride stopped: " + error).c_str());
            return;
        }
        state.SetIterationTime(clock.Total());
        clock.Report(state);
    }
}
BENCHMARK(BM_LongRide)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
