// The whole tutorial run of the shipped scenes as a player plays it: every
// lesson from the first touch to the third car, then the death screen's way
// to the garage, with the menu tutorial moved on by the cash credit.
#include "TutorialRunFixture.h"

namespace {

class TutorialWholeRun : public TutorialRun {
protected:
    // Releases to jump, then touches once a landing target ahead is under the ring.
    void JumpToTheCarAhead() {
        Do("release");
        ASSERT_TRUE(Until([&] { return TargetAhead(); }, 8)) << "no landing target";
        Hold();
        ASSERT_TRUE(Until([&] { return Ridden() != nullptr; }, 4)) << "the catch did not land";
    }
};

TEST_F(TutorialWholeRun, TeachesEveryLessonAndEndsOnTheDeathScreenPointingToTheGarage) {
    const int walletBefore = Balance(CurrencyType::Standard);
    EXPECT_FALSE(ActiveAt("Canvas/HUD/CashGroup"));
    EXPECT_FALSE(ActiveAt("Canvas/HUD/PauseButton"));

    // Touch and hold: the circle fills while held.
    ASSERT_TRUE(UntilPrompt(Key("Tutorial_TouchAndHold"), 2));
    Hold();
    Do("seconds 0.75\nexpect fill Canvas/TutorialGroup/CircleFill 0.5 0.03");

    // Drag to steer, then back to the centre lane.
    ASSERT_TRUE(UntilPrompt(Key("Tutorial_Hold_Drag"), 3));
    DragBy(40, 20);
    ASSERT_TRUE(SteerUntil(
        kCentreLaneX, [&] { return Prompt().empty(); }, 5));

    // Collect 300: the counter shows the lesson's count while the run counts every note twice.
    ASSERT_TRUE(SteerUntil(
        kCentreLaneX, [&] { return Prompt() == "Collect 300 cash"; }, 2));
    Do("expect active Canvas/HUD/CashGroup true\nexpect text Canvas/HUD/CashGroup/Text 0/300");
    ASSERT_TRUE(SteerUntil(
        kCentreLaneX, [&] { return tutorial->GetCashCollected() >= 150; }, 12));
    EXPECT_EQ(TextAt("Canvas/HUD/CashGroup/Text"), std::to_string(tutorial->GetCashCollected()) + "/300");
    EXPECT_EQ(run->numCashCollected, 2 * tutorial->GetCashCollected());
    ASSERT_TRUE(SteerUntil(
        kCentreLaneX, [&] { return Prompt() == Key("Tutorial_EasyMoney"); }, 12));
    EXPECT_FALSE(ActiveAt("Canvas/HUD/CashGroup"));

    // Dodge: rocks in lanes 1 and 2, then 2 and 3, then 0 and 1.
    ASSERT_TRUE(SteerUntil(
        kCentreLaneX, [&] { return Prompt() == Key("Tutorial_Avoid_Obstacles"); }, 2));
    engine::SceneObject* rocks = Group("TutorialObstacles");
    ASSERT_NE(rocks, nullptr);
    const float rows = rocks->transform().position().z;
    ASSERT_TRUE(SteerUntilZ(10.95f, rows + 4, 10));
    ASSERT_TRUE(SteerUntilZ(-3.65f, rows + 104, 5));
    ASSERT_TRUE(SteerUntil(
        kCentreLaneX, [&] { return Prompt() == Key("Tutorial_YouGotThis"); }, 5));
    EXPECT_EQ(tutorial->GetSavedState(), InGameTutState::WaitBeforeTouchAndHold) << "no rewind on the way";

    // Line up behind the big car, release, touch to land.
    ASSERT_TRUE(SteerUntil(
        kCentreLaneX, [&] { return Prompt() == Key("Tutorial_AlignYourCar"); }, 4));
    ASSERT_TRUE(SteerUntil(
        kCentreLaneX, [&] { return Prompt() == Key("Tutorial_ReleaseToJump"); }, 10));
    Do("release");
    ASSERT_TRUE(Until([&] { return Prompt() == Key("Tutorial_TouchAndHold"); }, 6));
    ASSERT_TRUE(Until([&] { return Scale() <= InGameTutorial::kTargetTimeScale; }, 1));
    Hold();
    Do("expect text Canvas/TutorialGroup/Text \"" + Key("Tutorial_HoldOn") + "\"");
    ASSERT_TRUE(UntilPrompt(Key("Tutorial_2MoreCars"), 4));
    Do("expect active Canvas/HUD/TutorialNumJumps true\nexpect text Canvas/HUD/TutorialNumJumps/Text 0/2");

    // Two more cars.
    ASSERT_TRUE(UntilState(InGameTutState::WaitBeforeRelease2, 5));
    JumpToTheCarAhead();
    Do("expect text Canvas/HUD/TutorialNumJumps/Text 1/2");
    ASSERT_TRUE(UntilState(InGameTutState::WaitBeforeRelease3, 5));
    JumpToTheCarAhead();
    EXPECT_EQ(Prompt(), Key("Tutorial_NailedIt"));
    Do("expect text Canvas/HUD/TutorialNumJumps/Text 2/2");

    // The end: the run ends itself and the death screen points to the garage.
    ASSERT_TRUE(Until([&] { return ActiveAt("Canvas/DeathScreen"); }, 4));
    EXPECT_TRUE(run->dead);
    EXPECT_TRUE(run->GetGameContinuedFromTutorialMode());
    EXPECT_FALSE(run->GetTutorialMode());
    EXPECT_EQ(At("Canvas/TutorialGroup"), nullptr);
    EXPECT_EQ(Scale(), 1.0f);
    Do("expect active Canvas/DeathScreen/TutorialGroup/GarageButton true\n"
       "expect active Canvas/DeathScreen/TutorialGroup/PlayButton false");
    EXPECT_EQ(TextAt("Canvas/DeathScreen/TutorialGroup/Text"), Key("Tutorial_SpendCashInGarage"));
    const int runCash = run->numCashCollected;
    EXPECT_GE(runCash, 2 * InGameTutorial::kCashGoal);
    Do("seconds 0.2");
    EXPECT_EQ(Balance(CurrencyType::Standard), walletBefore + runCash);
    EXPECT_EQ(GameController::instance->tutorialManager->GetTutorialStage(), TutorialStage::VisitGarage);

    const std::vector<std::string> lessons = {
        "tutorial_ingame_touch_and_hold_finished",  "tutorial_ingame_drag_to_steer_finished",
        "tutorial_ingame_collect_cash_finished",    "tutorial_ingame_dodge_obstacles_finished",
        "tutorial_ingame_release_to_jump_finished", "tutorial_ingame_hold_to_land_finished",
        "tutorial_ingame_jump_on_car_1_finished",   "tutorial_ingame_jump_on_car_2_finished"};
    std::vector<std::string> raised;
    for (const std::string& name : AnalyticsCapture::Names())
        if (name.rfind("tutorial_ingame_", 0) == 0) raised.push_back(name);
    EXPECT_EQ(raised, lessons);
    for (const std::string& name : lessons)
        EXPECT_TRUE(AnalyticsCapture::Values(AnalyticsCapture::EngineLines(name).at(0)).empty()) << name;

    Do("press Canvas/DeathScreen/TutorialGroup/GarageButton\nframes 2");
    EXPECT_EQ(GameController::instance->GetMenuType(), MenuType::GarageScreen);
}

}  // namespace
