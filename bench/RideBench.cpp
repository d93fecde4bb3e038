// The shipped run scene replayed headless: the long ride of
// bench/scripts/long-ride.txt (one life of several minutes, recorded by
// bench/tools/RideBot.cpp) under the script driver. The time is that of the
// ride's frames, from the first touch on. The counters give the mean and the
// 99th percentile of a frame; after 30 s and after 5 minutes of the life and
// at its end, the live components and those of them a frame visits (with a
// per-frame call); the live components counted once a second and averaged
// over the life's first 30 s and over the 30 s up to 5 minutes (one frame's
// count swings by a fifth with the traffic in view, the means show whether a
// life's load grows); and where the ride ended (distance, score, 1 while the
// player still rides). The script checks the score every minute, so a replay
// that lost the recorded ride stops with an error.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/RideSession.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/script/ScriptLine.h"
#include "run/GameplayManager.h"

namespace {

constexpr std::uint64_t kRideSeed = 1;
constexpr long kFramesPerSecond = 60;
constexpr long kEarlySample = 30 * kFramesPerSecond;
constexpr long kLateSample = 300 * kFramesPerSecond;
constexpr long kMeanWindow = 30 * kFramesPerSecond;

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

// Times one ride. The finger's lines (hold, drag, release) are fed here as
// the driver feeds them and "frames N" are run here, so that each timed
// frame is the engine's alone; every other line goes to the driver.
class RideClock {
public:
    bool Ride(const std::vector<std::string>& lines, std::string& error) {
        RideSession session(kRideSeed);
        for (const std::string& line : lines) {
            std::vector<std::string> w;
            if (!engine::ScriptLine::Split(line, w, error)) return false;
            if (!w.empty() && w[0] == "hold" && lifeStart_ < 0) lifeStart_ = Frame();
            if (lifeStart_ < 0 || w.empty() || !Play(w)) error = session.Run(line);
            if (!error.empty()) return false;
        }
        Sample(liveEnd_);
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
        const std::size_t n = sorted.size();
        state.counters["frames"] = static_cast<double>(n);
        state.counters["ms_per_frame"] = n ? Total() * 1e3 / static_cast<double>(n) : 0;
        state.counters["p99_ms"] = n ? sorted[std::min(n - 1, n * 99 / 100)] * 1e3 : 0;
        state.counters["live_30s"] = static_cast<double>(early_.live);
        state.counters["live_5min"] = static_cast<double>(late_.live);
        state.counters["live_end"] = static_cast<double>(liveEnd_.live);
        state.counters["live_mean_30s"] = early_.Mean();
        state.counters["live_mean_5min"] = late_.Mean();
        state.counters["per_frame_30s"] = static_cast<double>(early_.perFrame);
        state.counters["per_frame_5min"] = static_cast<double>(late_.perFrame);
        state.counters["per_frame_end"] = static_cast<double>(liveEnd_.perFrame);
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
    struct Counts {
        long live = -1;
        long perFrame = -1;
        // Once-a-second live counts over the window that ends at the sample.
        long windowSum = 0;
        long windowCount = 0;
        double Mean() const { return windowCount ? static_cast<double>(windowSum) / windowCount : 0; }
    };

    // Runs a finger's line or "frames N"; false for any other line.
    bool Play(const std::vector<std::string>& w) {
        auto number = [&](std::size_t i, float fallback) {
            float value = fallback;
            if (i < w.size()) engine::ScriptLine::ToFloat(w[i], value);
            return value;
        };
        if (w[0] == "frames") {
            for (int i = 0, n = static_cast<int>(number(1, 0)); i < n; ++i) TimedFrame();
        } else if (w[0] == "hold") {
            pointer_ = {number(1, 0), number(2, 0)};
            engine::Input::FeedPointerDown(pointer_);
            TimedFrame();
        } else if (w[0] == "release") {
            engine::Input::FeedPointerUp(pointer_);
            TimedFrame();
        } else if (w[0] == "drag") {
            const engine::Vector2 start = pointer_;
            const int steps = static_cast<int>(number(3, 10));
            for (int i = 1; i <= steps; ++i) {
                const float t = static_cast<float>(i) / static_cast<float>(steps);
                pointer_ = {start.x + number(1, 0) * t, start.y + number(2, 0) * t};
                engine::Input::FeedPointerMove(pointer_);
                TimedFrame();
            }
        } else {
            return false;
        }
        return true;
    }

    void TimedFrame() {
        const auto start = std::chrono::steady_clock::now();
        engine::Engine::Get().Frame(engine::ScriptDriver::kFrameTime);
        const auto end = std::chrono::steady_clock::now();
        frameTimes_.push_back(std::chrono::duration<double>(end - start).count());
        const long life = Frame() - lifeStart_;
        if (life > 0 && life % kFramesPerSecond == 0) {
            CountInWindow(early_, kEarlySample, life);
            CountInWindow(late_, kLateSample, life);
        }
        if (life == kEarlySample) Sample(early_);
        if (life == kLateSample) Sample(late_);
    }

    static void CountInWindow(Counts& counts, long sampleAt, long life) {
        if (life <= sampleAt - kMeanWindow || life > sampleAt) return;
        counts.windowSum += LiveComponents();
        ++counts.windowCount;
    }

    static void Sample(Counts& counts) {
        counts.live = LiveComponents();
        counts.perFrame = static_cast<long>(engine::Engine::Get().PerFrameComponentCount());
    }

    std::vector<double> frameTimes_;
    engine::Vector2 pointer_;
    long lifeStart_ = -1;
    Counts early_, late_, liveEnd_;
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
