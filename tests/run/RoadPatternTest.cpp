/*
 * Checks how the run's pattern mode and the distance at which it ends follow the player along the
 * road. Each step moves the player, runs one frame so the run can react, and compares both values.
 * The run keeps its mode between steps, so a list must go forward and stop in each mode on the
 * way; capture and roadblock are set by hand.
 */
#include "RunSceneFixture.h"

namespace {

using M = PatternMode;

struct PatternStep {
    float z;
    PatternMode mode;
    float endDistance;
};

class RoadPattern : public RunSceneFixture {
protected:
    void Start(TutorialStage stage) { StartUnpausedRun(stage, true); }
    void Expect(const std::vector<PatternStep>& steps) {
        for (const PatternStep& step : steps) {
            MoveTo(step.z);
            Frames(1);
            EXPECT_EQ(run->GetCurrentPattern(), step.mode) << "at z " << step.z;
            EXPECT_FLOAT_EQ(run->currentPatternDistance, step.endDistance) << "at z " << step.z;
        }
    }
};

// TrafficEnding starts with less than 5 m left. Gap, obstacles and the stretch after them add 200,
// 1500 and 150 to the previous end, while new traffic counts from the player: 2851 + 1000 = 3851.
TEST_F(RoadPattern, NormalCycleByDistance) {
    Start(TutorialStage::PostTutorial);
    Expect({{0, M::Traffic, 1000},
            {995, M::Traffic, 1000},
            {996, M::TrafficEnding, 1000},
            {1000, M::TrafficEnding, 1000},
            {1001, M::Gap, 1200},
            {1201, M::Obstacles, 2700},
            {2700, M::Obstacles, 2700},
            {2701, M::AfterObstacles, 2850},
            {2851, M::Traffic, 3851},
            {3847, M::TrafficEnding, 3851}});
    EXPECT_EQ(run->obstaclesPatternNumber, 1);
    EXPECT_TRUE(run->IsCurrentPatternNearEnd());
}

// The capture adds 1000 to the end at 2700. Neither the chase nor the gap after the roadblock ends
// by distance: both outlast their end until a mode is set.
TEST_F(RoadPattern, CaptureInTheObstacleStretchEndsInANewTrafficStretch) {
    Start(TutorialStage::PostTutorial);
    Expect({{996, M::TrafficEnding, 1000}, {1001, M::Gap, 1200}, {1201, M::Obstacles, 2700}});
    run->SetPatternMode(M::CaptureChase);
    EXPECT_FLOAT_EQ(run->currentPatternDistance, 3700);
    Expect({{3000, M::CaptureChase, 3700}, {3800, M::CaptureChase, 3700}});
    run->carCaptureComplete = true;
    run->SetPatternMode(M::Roadblock);
    EXPECT_EQ(run->obstaclesPatternNumber, 0);
    Expect({{3801, M::GapAfterRoadblock, 3920}, {5000, M::GapAfterRoadblock, 3920}});
    run->SetPatternMode(M::Traffic);
    EXPECT_FLOAT_EQ(run->currentPatternDistance, 6000);
}

// Traffic renews itself from the player's position, 2000 + 1500 = 3500, and never reaches its
// ending mode.
TEST_F(RoadPattern, TutorialRunKeepsTrafficForever) {
    Start(TutorialStage::CollectCash);
    Expect({{0, M::Traffic, 1500}, {2000, M::Traffic, 3500}, {9000, M::Traffic, 10500}});
}

// At 850 exactly 150 m remain, which is not yet near.
TEST_F(RoadPattern, NearEndIsTheLastHundredFiftyMetres) {
    Start(TutorialStage::PostTutorial);
    MoveTo(850);
    EXPECT_FALSE(run->IsCurrentPatternNearEnd());
    MoveTo(851);
    EXPECT_TRUE(run->IsCurrentPatternNearEnd());
}

}  // namespace
