/*
 * Checks how collecting a mission reward moves the menu tutorial. Each case puts the tutorial in a
 * stage, completes preset mission 3 and collects its reward, then compares the stage, the stored
 * preference and the order of the analytics events. CompleteMission is the one tested stage that
 * advances; the others must stay as they were. A second test collects from an unfinished mission,
 * which must leave the stage alone in all of the cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoreFixture.h"
#include "menus/TutorialManager.h"
#include "platform/PreferenceStore.h"
#include "platform/SceneObject.h"
#include "run/GameController.h"

namespace {

struct StageCase {
    const char* name;
    TutorialStage before;
    TutorialStage after;
};

// Collecting a mission reward with the application object and its menu
// tutorial present.
class StoreMissionTutorialTest : public StoreFixture, public ::testing::WithParamInterface<StageCase> {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        StartUp();
        object = engine::SceneObject::Create("GameController");
        tutorial = object->AddComponent<TutorialManager>();
        object->AddComponent<GameController>();
        tutorial->SetTutorialStage(GetParam().before);
        // Clearing comes last so that events logged by start-up or by setting the stage are not
        // counted against the test.
        AnalyticsCapture::Clear();
    }
    void TearDown() override {
        engine::SceneObject::DestroyImmediate(object);
        // The stage is kept in the preference store, apart from the scene object, so the key is
        // deleted to stop one case from leaking into the next.
        engine::PreferenceStore::DeleteKey(TutorialManager::kStagePreference);
        StoreFixture::TearDown();
    }
    static MissionsManager& Missions() { return *ProgressManager::MissionsManager(); }

    engine::SceneObject* object = nullptr;
    TutorialManager* tutorial = nullptr;
};

TEST_P(StoreMissionTutorialTest, CollectingARewardMovesOnlyTheCompleteMissionStage) {
    // Without this link the three cases that expect no change would pass for the wrong reason, so
    // the test stops here if it is missing.
    ASSERT_EQ(GameController::instance->tutorialManager, tutorial);
    // Preset 3 pays 3 cash.
    Missions().GetMissionForID(3)->MissionAccomplished(false);
    // Drops what the completion itself logged; the list below covers the collection alone.
    AnalyticsCapture::Clear();
    Missions().CollectReward(3);

    EXPECT_EQ(tutorial->GetTutorialStage(), GetParam().after);
    EXPECT_EQ(engine::PreferenceStore::GetInt(TutorialManager::kStagePreference), static_cast<int>(GetParam().after));
    std::vector<std::string> expected = {"cash_added", "mission_reward_collected"};
    // Index 1 puts the stage event between the payment and the collection event, which gives three
    // names for CompleteMission and two otherwise.
    if (GetParam().before != GetParam().after) expected.insert(expected.begin() + 1, "tutorial_stage_started");
    EXPECT_EQ(AnalyticsCapture::Names(), expected) << "the stage moves after the reward is paid, before its event";
}

INSTANTIATE_TEST_SUITE_P(
    Stages, StoreMissionTutorialTest,
    ::testing::Values(StageCase{"CompleteMission", TutorialStage::CompleteMission, TutorialStage::UpgradeCollection},
                      StageCase{"CaptureCar", TutorialStage::CaptureCar, TutorialStage::CaptureCar},
                      StageCase{"VisitGarageAfterCapture", TutorialStage::VisitGarageAfterCapture,
                                TutorialStage::VisitGarageAfterCapture},
                      StageCase{"TutorialComplete", TutorialStage::TutorialComplete, TutorialStage::TutorialComplete}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(StoreMissionTutorialTest, AMissionThatIsNotCompletedLeavesTheStage) {
    // Mission 0 is still Active after start-up, so there is no reward to collect and nothing that
    // should reach the tutorial.
    Missions().CollectReward(0);
    EXPECT_EQ(tutorial->GetTutorialStage(), GetParam().before);
}

}  // namespace
