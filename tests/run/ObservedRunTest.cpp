#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "RunFixture.h"
#include "app/EngineSetUp.h"
#include "platform/Random.h"
#include "platform/input/Input.h"
#include "platform/script/ScriptDriver.h"
#include "platform/script/ScriptRun.h"

namespace {

const std::string kScripts = std::string(HH_ASSETS_DIR) + "/../tests/scripts/";

// The tester's script of the shipped run scene (tests/scripts/observe-run.txt):
// its checks pass, and its trace plots the rider's speed and the time scale
// frame by frame.
class ObservedRun : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        analytics.reset();  // the first scene brings its own analytics manager
        SetUpEngine();
        engine::Random::InitState(1);  // the seed the script's golden values come from
    }
    void TearDown() override {
        engine::Input::Reset();
        RunFixture::TearDown();
    }
};

TEST_F(ObservedRun, ChecksPassAndTheTracePlotsTheRidersSpeed) {
    const std::string tracePath = ::testing::TempDir() + "observe-run.jsonl";
    std::ostringstream out, err;
    ASSERT_EQ(engine::ScriptRun::RunFile(kScripts + "observe-run.txt", out, err, tracePath), engine::ScriptRun::kPassed)
        << err.str();

    struct Sample {
        long frame;
        float timeScale, speed;
    };
    std::vector<Sample> samples;
    std::ifstream in(tracePath);
    for (std::string line; std::getline(in, line);) {
        const auto j = nlohmann::json::parse(line);
        const auto& player = j["paths"]["Player"];  // null in the first scene
        const bool known = player.is_object() && player["speed"].is_number();
        samples.push_back(
            {j["frame"].get<long>(), j["timeScale"].get<float>(), known ? player["speed"].get<float>() : -1});
    }
    std::remove(tracePath.c_str());
    ASSERT_EQ(static_cast<long>(samples.size()), engine::Time::FrameCount()) << "one line for every frame";
    for (std::size_t i = 1; i < samples.size(); ++i) ASSERT_EQ(samples[i].frame, samples[i - 1].frame + 1);

    auto at = [&](long frame) { return samples[static_cast<std::size_t>(frame - samples.front().frame)]; };
    EXPECT_EQ(at(1).speed, -1) << "no rider in the first scene";
    EXPECT_NEAR(at(270).speed, 30.3, 0.2) << "riding at the mounted speed";
    EXPECT_GT(at(290).speed, 55) << "the jump flies faster than the ride";
    EXPECT_LT(at(290).timeScale, 1) << "in slow motion";
    const auto slowest =
        std::min_element(samples.begin(), samples.end(), [](auto& a, auto& b) { return a.timeScale < b.timeScale; });
    EXPECT_NEAR(slowest->timeScale, 0.02, 0.01) << "the pre-run screen at frame " << slowest->frame;
    EXPECT_EQ(samples.back().speed, 0) << "stopped on the road";
    EXPECT_EQ(samples.back().timeScale, 1);
}

// The same drag on a denser screen is a shorter move of the finger, so it
// steers less: the density set before the load reaches the run's input.
TEST_F(ObservedRun, ScreenDensitySetBeforeTheLoadScalesTheSteering) {
    auto steered = [](const std::string& dpi) {
        std::ostringstream out;
        engine::ScriptDriver driver(out);
        const std::string error = driver.RunScript("dpi " + dpi +
                                                   "\nload StartUp\nframes 2\nload Gameplay\nseconds 1\n"
                                                   "press Canvas/HeadstartScreen/PlayButton\nseconds 3\n"
                                                   "print position Player\nhold 270 700\ndrag 30 0 6\nframes 20\n"
                                                   "print position Player\nrelease");
        EXPECT_EQ(error, "") << dpi;
        float before = 0, after = 0;
        EXPECT_EQ(
            std::sscanf(out.str().c_str(), "position Player = [%f, %*f, %*f]\nposition Player = [%f", &before, &after),
            2)
            << out.str();
        return after - before;
    };
    const float at160 = steered("160");
    engine::Engine::Get().Reset();
    engine::Random::InitState(1);
    const float at320 = steered("320");
    EXPECT_GT(at160, 0.5f);
    EXPECT_LT(at320, at160 * 0.75f) << "160 dpi: " << at160 << ", 320 dpi: " << at320;
}

}  // namespace
