// The chase director: when each police piece comes in a chase, in the capture
// lesson (spikes only) and in the first-run tutorial (none), and the trailing
// police car it keeps for the whole run.
#include <cmath>
#include <string>
#include <vector>

#include "ChaseFixture.h"
#include "run/RunLayers.h"

namespace {

// Seconds into the chase at which each piece comes.
struct Timeline {
    std::vector<float> spikes, frontSliding, blockades, backSliding;
    std::vector<bool> swat;  // per back-sliding car
};

struct DirectorCase {
    const char* name;
    TutorialStage stage;
    Timeline expected;
};

std::vector<float> Every(float first, float repeat, float until) {
    std::vector<float> times;
    for (float t = first; t <= until; t += repeat) times.push_back(t);
    return times;
}

constexpr float kWatchSeconds = 36.5f;

class Director : public ChaseFixture, public ::testing::WithParamInterface<DirectorCase> {
protected:
    // Runs the chase from its start and notes when each piece comes. Back-sliding
    // cars are taken off the road once counted, so none comes in the player's way.
    Timeline Watch() {
        Timeline seen;
        const int frames = static_cast<int>(kWatchSeconds * 60);
        for (int i = 1; i <= frames; ++i) {
            Frames(1);
            const float t = static_cast<float>(i) / 60.0f;
            const Requests made = TakeRequests();
            if (made.spikes) seen.spikes.push_back(t);
            if (made.frontSliding) seen.frontSliding.push_back(t);
            if (made.blockades) seen.blockades.push_back(t);
            for (BackSlidingCop* car : BackSlidingCops()) {
                seen.backSliding.push_back(t);
                seen.swat.push_back(car->sceneObject().name().rfind("PoliceCarSwat", 0) == 0);
                engine::SceneObject::DestroyImmediate(&car->sceneObject());
            }
        }
        return seen;
    }
};

// A timer fires in the first frame it is below zero and restarts at its full
// repeat, so each repeat may come up to a frame later than the last.
void ExpectTimes(const std::vector<float>& seen, const std::vector<float>& expected, const char* what) {
    constexpr float kFrameTime = 1.0f / 60;
    ASSERT_EQ(seen.size(), expected.size()) << what;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const float wanted = i == 0 ? expected[0] : seen[i - 1] + (expected[i] - expected[i - 1]);
        EXPECT_GE(seen[i], wanted - 0.5f * kFrameTime) << what << " " << i;
        EXPECT_LE(seen[i], wanted + 1.5f * kFrameTime) << what << " " << i;
    }
}

TEST_P(Director, SendsThePiecesAsItsTimersSay) {
    const DirectorCase& c = GetParam();
    BuildChase(c.stage);
    MountCapturable();
    TakeRequests();
    const Timeline seen = Watch();
    ExpectTimes(seen.spikes, c.expected.spikes, "spikes");
    ExpectTimes(seen.frontSliding, c.expected.frontSliding, "front-sliding cars");
    ExpectTimes(seen.blockades, c.expected.blockades, "blockades");
    ExpectTimes(seen.backSliding, c.expected.backSliding, "back-sliding cars");
    EXPECT_EQ(seen.swat, c.expected.swat);
}

INSTANTIATE_TEST_SUITE_P(
    Stages, Director,
    ::testing::Values(
        // Spikes from 4 s every 2 s, front-sliding cars from 6 s every 4 s, blockades from 13 s every
        // 10 s, back-sliding cars from 5 s every 15 s: SWAT cars once the chase has lasted 30 s.
        DirectorCase{"Chase",
                     TutorialStage::PostTutorial,
                     {Every(4, 2, kWatchSeconds),
                      Every(6, 4, kWatchSeconds),
                      Every(13, 10, kWatchSeconds),
                      Every(5, 15, kWatchSeconds),
                      {false, false, true}}},
        DirectorCase{"CaptureLesson", TutorialStage::CaptureCar, {Every(4, 2, kWatchSeconds), {}, {}, {}, {}}},
        DirectorCase{"FirstRunTutorial", TutorialStage::CollectCash, {}}),
    [](const auto& info) { return std::string(info.param.name); });

class DirectorRun : public ChaseFixture {};

TEST_F(DirectorRun, PausedOrAlmostDeadTheTimersStandStill) {
    BuildChase();
    MountCapturable();
    for (bool paused : {true, false}) {
        (paused ? run->gamePaused : run->almostDead) = true;
        const float spikes = director->spikesTimer;
        engine::Engine::Get().RunSeconds(1, kFrame);
        EXPECT_FLOAT_EQ(director->spikesTimer, spikes) << paused;
        run->gamePaused = run->almostDead = false;
    }
}

TEST_F(DirectorRun, TheTrailingCarLivesTheWholeRunAndComesBackWithAChase) {
    BuildChase();
    FollowingCop* trailing = director->GetFollowingCopScript();
    ASSERT_NE(trailing, nullptr);
    EXPECT_EQ(trailing->transform().parent(), nullptr);  // no group clearing takes it
    EXPECT_EQ(trailing->sceneObject().layer(), RunLayers::Police);
    EXPECT_EQ(director->GetFollowingCopLane(), FollowingCop::kStartLane);
    run->DestroyAllObjectsInVicinity("CopVehiclesGroup", true);
    Frames(1);
    EXPECT_EQ(director->GetFollowingCopScript(), trailing);

    engine::SceneObject::Destroy(&trailing->sceneObject());
    Frames(1);
    EXPECT_EQ(director->GetFollowingCopScript(), nullptr);
    MountCapturable();
    EXPECT_NE(director->GetFollowingCopScript(), nullptr);
}

}  // namespace
