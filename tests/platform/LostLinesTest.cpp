// The stand-ins that append a line per event or score (analytics sinks, the
// leaderboard) on a file that takes nothing more: a full disk, a pipe no one
// reads. Nothing blocks, and each sink says once that lines are lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>

#include "platform/DebugLog.h"
#include "platform/services/LocalLeaderboard.h"
#include "platform/services/JsonLineAnalyticsSink.h"
#include "support/HostileFiles.h"

namespace {

namespace fs = std::filesystem;

// The path and the actions are functions, so listing the cases touches no file; they run only
// inside a test.
struct LineSink {
    const char* name;
    std::function<std::string()> path;
    std::function<void()> send;
    std::function<void()> reset;
};

// The callbacks below share this one sink, created at the first call. The sink must live through
// several sends, or "once per sink" could not be tested.
engine::JsonLineAnalyticsSink& Analytics() {
    static engine::JsonLineAnalyticsSink sink("lost-lines-test.jsonl");
    return sink;
}

struct Blocked {
    const char* name;
    std::function<void(const fs::path&)> lay;
    const char* reason;  // the operating system's words
};

// Each sink is combined with each kind of blocked file, two by two, which gives four tests.
class LostLines : public ::testing::TestWithParam<std::tuple<LineSink, Blocked>> {
protected:
    void SetUp() override {
        // Resets before capturing starts, and TearDown stops capturing before it resets, so
        // messages from the clean-up do not enter the count.
        std::get<0>(GetParam()).reset();
        engine::DebugLog::StartCapture();
    }
    void TearDown() override {
        engine::DebugLog::StopCapture();
        std::get<0>(GetParam()).reset();
    }
};

TEST_P(LostLines, AreLoggedOncePerSinkWithTheReason) {
    const auto& [sink, blocked] = GetParam();
    // Laid before the first send, so the sink finds the blocked file in the place where it would
    // create its own. Creating the link or the pipe needs that path to be free.
    blocked.lay(sink.path());
    for (int i = 0; i < 3; ++i) sink.send();
    const auto& lines = engine::DebugLog::Captured();
    // Counts only lines that name this sink's file, so other messages in the log do not disturb
    // the result.
    const auto told = std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(sink.path()) != std::string::npos;
    });
    EXPECT_EQ(told, 1) << "one line for three lost ones";
    EXPECT_TRUE(engine::DebugLog::CapturedContains(std::string("(") + blocked.reason + ")"));
}

// Writing to /dev/full fails with "no space left". A pipe without a reader makes a non-blocking
// open for writing fail at once with "no such device or address", where a blocking open would wait
// for a reader.
INSTANTIATE_TEST_SUITE_P(
    Sinks, LostLines,
    ::testing::Combine(
        ::testing::Values(LineSink{"Analytics", [] { return Analytics().FilePath(); },
                                   [] {
                                       Analytics().Send("event", {{"n", std::int32_t{1}}});
                                   },
                                   [] {
                                       // A new object replaces the shared one, so the next case
                                       // does not start with what the last one remembered.
                                       Analytics() = engine::JsonLineAnalyticsSink("lost-lines-test.jsonl");
                                       Analytics().Clear();
                                   }},
                          LineSink{"Leaderboard", [] { return engine::LocalLeaderboard::ScoresFilePath(); },
                                   [] { engine::GameServicesClient::Current().SubmitScore("board", 10, "tag"); },
                                   [] { engine::LocalLeaderboard::ResetForTests(); }}),
        ::testing::Values(Blocked{"DiskFull", [](const fs::path& file) { fs::create_symlink("/dev/full", file); },
                                  "No space left on device"},
                          Blocked{"PipeWithoutReader",
                                  [](const fs::path& file) { ASSERT_TRUE(hostile_files::NamedPipe(file)); },
                                  "No such device or address"})),
    [](const auto& info) { return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name; });

}  // namespace
