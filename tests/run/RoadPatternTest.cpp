#include "RunSceneFixture.h"

namespace {

struct PatternStep {
    float z;
    int mode;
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

TEST_F(RoadPattern, NormalCycleByDistance) {
    Start(TutorialStage::PostTutorial);
    Expect({{0, 1, 1000},
            {995, 1, 1000},
            {996, 100, 1000},
            {1000, 100, 1000},
            {1001, 2, 1200},
            {1201, 3, 2700},
            {2700, 3, 2700},
            {2701, 20, 2850},
            {2851, 1, 3851},
            {3847, 100, 3851}});
    EXPECT_EQ(run->obstaclesPatternNumber, 1);
    EXPECT_TRUE(run->IsCurrentPatternNearEnd());
}

TEST_F(RoadPattern, CaptureInTheObstacleStretchEndsInANewTrafficStretch) {
    Start(TutorialStage::PostTutorial);
    Expect({{996, 100, 1000}, {1001, 2, 1200}, {1201, 3, 2700}});
    run->SetPatternMode(7);
    EXPECT_FLOAT_EQ(run->currentPatternDistance, 3700);
    Expect({{3000, 7, 3700}, {3800, 7, 3700}});
    run->carCaptureComplete = true;
    run->SetPatternMode(4);
    EXPECT_EQ(run->obstaclesPatternNumber, 0);
    Expect({{3801, 5, 3920}, {5000, 5, 3920}});
    run->SetPatternMode(1);
    EXPECT_FLOAT_EQ(run->currentPatternDistance, 6000);
}

TEST_F(RoadPattern, TutorialRunKeepsTrafficForever) {
    Start(TutorialStage::CollectCash);
    Expect({{0, 1, 1500}, {2000, 1, 3500}, {9000, 1, 10500}});
}

TEST_F(RoadPattern, NearEndIsTheLastHundredFiftyMetres) {
    Start(TutorialStage::PostTutorial);
    MoveTo(850);
    EXPECT_FALSE(run->IsCurrentPatternNearEnd());
    MoveTo(851);
    EXPECT_TRUE(run->IsCurrentPatternNearEnd());
}

}  // namespace
