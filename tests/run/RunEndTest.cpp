/*
 * Plays a run to its end and checks what is recorded, which screens open and when the cash reaches
 * the balance. A test calls Start(), writes the results it needs straight into the run's fields,
 * ends the run through Death, MainMenu or the declined offer, and then steps time in fixed frames
 * to just before and just after each expected moment. Balances are compared with a value read
 * before the end, so the starting amount does not matter. The two parameterised suites repeat one
 * scenario over a table of ways to end or leave the run.
 */
#include <filesystem>
#include <vector>

#include "DeathFixture.h"

namespace {

class RunEnd : public DeathFixture {
protected:
    // A run that collected cash, two boxes and a captured car, with a score.
    SportsCarDataPtr SeedRun() {
        SportsCarDataPtr car = InventoryManager::SportsCars()->GetCarForID(1);
        // The car starts as Unlocked with a count of 0, so that recording the capture shows up as
        // a count of 1 and the status Populated. Its ID must match the one put in
        // capturedVehicleIDs.
        car->status = CarStatus::Unlocked;
        car->collectionCount = 0;
        run->capturedVehicleIDs = {1};
        run->mysteryBoxesCollected = {1, 3};
        run->numCashCollected = 120;
        run->currentScore = 500;
        run->distanceTravelled = 250;
        return car;
    }
    // Looks the screen up afresh on each call, by the name of an instantiated copy. It gives null
    // while no box is showing, and finds the next box's screen after the previous one was
    // destroyed.
    static engine::SceneObject* BoxScreen() { return engine::SceneObject::Find(std::string(kBoxScreen) + "(Clone)"); }
    // Destroys the screen as closing it would, then runs one frame to let the destruction take
    // effect. The callers run another frame before they look for what follows.
    static void CloseBoxScreen() {
        engine::SceneObject::Destroy(BoxScreen());
        Frames(1);
    }
};

TEST_F(RunEnd, RecordsAtOnceThenBoxesThenTheDeathMenuThenTheCashCredit) {
    Start();
    const SportsCarDataPtr car = SeedRun();
    const int cashBefore = Balance(CurrencyType::Standard);
    run->Death(false);

    // Recorded at once: the captured car, the high score, the leaderboard score.
    EXPECT_TRUE(run->dead);
    EXPECT_EQ(car->collectionCount, 1);
    EXPECT_EQ(car->status, CarStatus::Populated);
    EXPECT_EQ(ProgressManager::Stats()->LocalHighscore(), 500);
    const auto scores = engine::LocalLeaderboard::SubmittedScores();
    // Stops the test on an empty list, because the next lines index its first entry.
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0]["leaderboard"], GameCenterGPGSManager::LeaderboardId());
    EXPECT_EQ(scores[0]["score"].get<std::int64_t>(), 500);
    EXPECT_EQ(scores[0]["tag"], "");
    EXPECT_EQ(EventCount("gameplay_run_ended"), 1);

    // 3.5 s of game time, then the boxes one after another over the black cover.
    engine::Engine::Get().RunSeconds(3.4f, kFrame);
    EXPECT_EQ(BoxScreen(), nullptr);
    // The two steps bracket the wait: 3.4 s is still short of it and 3.55 s is past it, which
    // leaves three frames of margin on either side.
    engine::Engine::Get().RunSeconds(0.15f, kFrame);
    // This has to be an assertion, since CloseBoxScreen passes the object on to Destroy.
    ASSERT_NE(BoxScreen(), nullptr);
    EXPECT_EQ(GameController::instance->GetMysteryBox(), 1);
    EXPECT_TRUE(Active("DeathScreen/BlackCover"));
    EXPECT_FALSE(Active("HUD"));
    EXPECT_TRUE(run->mysteryBoxScreenShowing);
    CloseBoxScreen();
    Frames(1);
    ASSERT_NE(BoxScreen(), nullptr);
    // The second entry of mysteryBoxesCollected, so the boxes come in the order they were
    // collected.
    EXPECT_EQ(GameController::instance->GetMysteryBox(), 3);
    EXPECT_FALSE(DeathMenuOpen());
    CloseBoxScreen();
    Frames(1);

    // The death menu, then the credit 0.1 s of real time later, which saves.
    EXPECT_TRUE(DeathMenuOpen());
    EXPECT_FALSE(Active("DeathScreen/BlackCover"));
    EXPECT_FALSE(run->mysteryBoxScreenShowing);
    EXPECT_EQ(Balance(CurrencyType::Standard), cashBefore);
    // With the file removed here, finding it again below proves that the credit itself wrote a
    // save.
    std::filesystem::remove(GameStateManager::SaveFilePath());
    engine::Time::SetTimeScale(0.1f);  // the credit waits in real time
    // At scale 0.1 the 0.05 s and 0.07 s steps add up to only 0.012 s of game time. A credit that
    // waited 0.1 s in game time would still be pending at the second balance check.
    engine::Engine::Get().RunSeconds(0.05f, kFrame);
    EXPECT_EQ(Balance(CurrencyType::Standard), cashBefore);
    engine::Engine::Get().RunSeconds(0.07f, kFrame);
    EXPECT_EQ(Balance(CurrencyType::Standard), cashBefore + 120);
    EXPECT_TRUE(std::filesystem::exists(GameStateManager::SaveFilePath()));
    EXPECT_EQ(GameController::instance->lastTappedPos.z, 45.0f);
    // Another second passes to show that the credit is not repeated.
    engine::Engine::Get().RunSeconds(1.0f, kFrame);
    EXPECT_EQ(Balance(CurrencyType::Standard), cashBefore + 120);
}

struct WaitCase {
    const char* name;
    bool declined;
    bool tutorialEnd;
    bool captureTutorialEnd;
    // Seconds until the death menu opens, counted from the Death call or, in the declined case,
    // from the press of the skip button.
    float wait;
};

class RunEndWait : public RunEnd, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RunEndWait, TheDeathMenuOpensAfterItsWait) {
    const WaitCase& c = GetParam();
    Start();
    // Both flags have to be in place before the run ends, because the end sequence is started by
    // the calls below.
    run->gameContinuedFromTutorialMode = c.tutorialEnd;
    run->deathAfterCaptureTutorial = c.captureTutorialEnd;
    if (c.declined) {
        FallAndWaitForOffer();
        menus->ContinuePopupSkipButton();
    } else {
        run->Death(false);
    }
    // Checks a window of 0.05 s on both sides of the wait: for 3.5 s the menu is closed at 3.45 s
    // and open at 3.55 s.
    engine::Engine::Get().RunSeconds(c.wait - 0.05f, kFrame);
    EXPECT_FALSE(DeathMenuOpen());
    engine::Engine::Get().RunSeconds(0.1f, kFrame);
    EXPECT_TRUE(DeathMenuOpen());
    // The end of the tutorial submits no score, while the end of the capture tutorial submits one
    // like a normal run.
    EXPECT_EQ(engine::LocalLeaderboard::SubmittedScores().size(), c.tutorialEnd ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, RunEndWait,
                         ::testing::Values(WaitCase{"NoContinueLeft", false, false, false, 3.5f},
                                           WaitCase{"Declined", true, false, false, 0.5f},
                                           WaitCase{"TutorialEnd", false, true, false, 0.5f},
                                           WaitCase{"CaptureTutorialEnd", false, false, true, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunEnd, ASecondDeathDoesNothing) {
    Start();
    SeedRun();
    run->Death(false);
    // No frame runs between the two deaths, and the second passes the other argument. If it were
    // recorded too, there would be two scores and a count of 2.
    run->Death(true);
    EXPECT_EQ(engine::LocalLeaderboard::SubmittedScores().size(), 1u);
    EXPECT_EQ(InventoryManager::SportsCars()->GetCarForID(1)->collectionCount, 1);
}

TEST_F(RunEnd, NoCashNoCredit) {
    Start();
    run->numCashCollected = 0;
    const int before = Balance(CurrencyType::Standard);
    // Death(true) brings the menu up within the second stepped below, whereas Death(false) with no
    // flags set takes 3.5 s.
    run->Death(true);
    engine::Engine::Get().RunSeconds(1.0f, kFrame);
    EXPECT_TRUE(DeathMenuOpen());
    EXPECT_FALSE(run->IsSequenceRunning("AddCashToHUDDelayed"));
    EXPECT_EQ(Balance(CurrencyType::Standard), before);
}

// Mend: restarting from the death screen does not report the run a second time.
TEST_F(RunEnd, RestartAfterTheRunWasRecordedDoesNotRecordItAgain) {
    Start();
    run->numCashCollected = 0;
    run->Death(true);
    engine::Engine::Get().RunSeconds(1.0f, kFrame);
    const int runsEnded = ProgressManager::Stats()->TotalEndlessRunsEnded();
    run->Restart();
    Frames(2);
    EXPECT_EQ(GameplayManager::instance, nullptr);
    EXPECT_EQ(ProgressManager::Stats()->TotalEndlessRunsEnded(), runsEnded);
    EXPECT_EQ(EventCount("gameplay_run_ended"), 1);
    // Pins the total to one, since equal totals before and after the restart would also hold at
    // zero.
    EXPECT_EQ(runsEnded, 1);
}

// The run is left without a death, so the seeded results appear only in the analytics event: 120
// cash is reported but not credited, the car stays at 0 and no score is submitted.
TEST_F(RunEnd, QuittingBeforeTheEndReportsUserQuitAndCreditsNothing) {
    Start();
    SeedRun();
    const int before = Balance(CurrencyType::Standard);
    run->MainMenu(true);
    Frames(2);
    const auto ended = AnalyticsCapture::EngineLines("gameplay_run_ended");
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(AnalyticsCapture::Values(ended[0])["death_type"], "user-quit");
    EXPECT_EQ(AnalyticsCapture::Values(ended[0])["cash_collected"], 120);
    EXPECT_EQ(Balance(CurrencyType::Standard), before);
    EXPECT_EQ(InventoryManager::SportsCars()->GetCarForID(1)->collectionCount, 0);
    EXPECT_TRUE(engine::LocalLeaderboard::SubmittedScores().empty());
}

// Mend: leaving the scene before the delayed credit still credits the run's cash, once.
struct LeaveCase {
    const char* name;
    float secondsBeforeLeaving;
    int leaveBy;  // 0 restart, 1 main menu, 2 garage
};

class RunEndLeave : public RunEnd, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(RunEndLeave, TheRunsCashIsCreditedOnce) {
    const LeaveCase& c = GetParam();
    Start();
    run->numCashCollected = 75;
    const int before = Balance(CurrencyType::Standard);
    run->Death(true);
    engine::Engine::Get().RunSeconds(c.secondsBeforeLeaving, kFrame);
    if (c.leaveBy == 0) run->Restart();
    else if (c.leaveBy == 1) run->MainMenu(false);
    else menus->GarageButton();
    Frames(3);
    EXPECT_EQ(GameplayManager::instance, nullptr);
    // The exact sum catches both errors: a lost credit would leave the balance unchanged, and a
    // repeated one would add 150.
    EXPECT_EQ(Balance(CurrencyType::Standard), before + 75);
}

// The times fall around the menu at 0.5 s and the credit 0.1 s later: 0.2 s is before both, 0.51 s
// lies between them and 1.0 s is after both.
INSTANTIATE_TEST_SUITE_P(Cases, RunEndLeave,
                         ::testing::Values(LeaveCase{"RestartDuringTheWait", 0.2f, 0},
                                           LeaveCase{"RestartRightAfterTheMenuOpened", 0.51f, 0},
                                           LeaveCase{"MainMenuRightAfterTheMenuOpened", 0.51f, 1},
                                           LeaveCase{"GarageAfterTheCredit", 1.0f, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunEnd, FinishedDoublerVideoCreditsTheCashAgainAndShowsItDoubled) {
    Start();
    run->numCashCollected = 40;
    const int before = Balance(CurrencyType::Standard);
    run->Death(true);
    engine::Engine::Get().RunSeconds(1.0f, kFrame);
    ASSERT_TRUE(DeathMenuOpen());
    ASSERT_FALSE(deathScreen->cashDoubled);
    EXPECT_EQ(Balance(CurrencyType::Standard), before + 40);
    menus->CashDoublerButton();
    EXPECT_TRUE(OverlayShown());
    engine::AdMediationService::WaitForPendingReport();
    engine::Engine::Get().RunSeconds(1.1f, kFrame);
    EXPECT_FALSE(OverlayShown());
    engine::Engine::Get().RunSeconds(1.0f, kFrame);
    // The video adds the run's 40 a second time. Crediting the doubled total on top of the first
    // credit would give 120 instead of 80.
    EXPECT_EQ(Balance(CurrencyType::Standard), before + 80);
    EXPECT_EQ(run->numCashCollected, 80);
    EXPECT_TRUE(deathScreen->cashDoubled);
    engine::Engine::Get().RunSeconds(1.0f, kFrame);
    EXPECT_EQ(ScreenChildren::GetText(*menus->deathMenu.Get(), "ScoreGroup/CashGroup/Value"), "80");
}

TEST_F(RunEnd, UnfinishedDoublerVideoRemovesTheDoubler) {
    Start();
    run->numCashCollected = 40;
    const int before = Balance(CurrencyType::Standard);
    run->Death(true);
    engine::Engine::Get().RunSeconds(1.0f, kFrame);
    engine::AdMediationService::SetVideosWatchedToEnd(false);
    menus->CashDoublerButton();
    engine::AdMediationService::WaitForPendingReport();
    engine::Engine::Get().RunSeconds(2.0f, kFrame);
    EXPECT_FALSE(OverlayShown());
    // The flag is set here although the balance stays at 40, so it means that the doubler has been
    // used up, not that the cash was doubled.
    EXPECT_TRUE(deathScreen->cashDoubled);
    EXPECT_FALSE(Child(menus->deathMenu.Get(), "DoublerGroup")->activeSelf());
    EXPECT_EQ(Balance(CurrencyType::Standard), before + 40);
}

}  // namespace
