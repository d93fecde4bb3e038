/*
 * Checks the death screen: the cash and score count, the cash doubler, the missions counter, the
 * tutorial group and the missions popup opened from it. Tests fill in the run's results first and
 * then call SetDeathMenu, because the opening decides what is shown and when counting starts.
 * Timed tests step the engine in frames and read the texts between steps. The tutorial cases run
 * from a table of stage, captures and expected button.
 */
#include <cmath>
#include <memory>
#include <vector>

#include "run/DeathFixture.h"
#include "platform/Mathf.h"
#include "data/Localization.h"
#include "run_screens/DeathMissionsPopup.h"
#include "run_screens/ScreenChildren.h"

namespace {

class DeathScreen : public DeathFixture {
protected:
    std::string Text(const char* path) { return ScreenChildren::GetText(*menus->deathMenu.Get(), path); }
    bool Shown(const char* path) { return Child(menus->deathMenu.Get(), path)->activeSelf(); }
    // Game time passes in frames; returns the shown (cash, score) after `seconds`.
    std::pair<std::string, std::string> After(float seconds) {
        // Time adds up over successive calls: After(0.1f) followed by After(0.45f) reads the texts
        // 0.55 s after the menu opened.
        engine::Engine::Get().RunSeconds(seconds, kFrame);
        return {Text("ScoreGroup/CashGroup/Value"), Text("ScoreGroup/ScoreGroup/Value")};
    }
};

TEST_F(DeathScreen, WithoutCashThereIsNoDoublerAndOnlyTheScoreCounts) {
    Start();
    run->numCashCollected = 0;
    run->currentScore = 12345;
    menus->SetDeathMenu(true);
    // With nothing to double the flag is set from the start, and the count begins after the short
    // wait instead of the one second given to the doubler.
    EXPECT_TRUE(deathScreen->cashDoubled);
    EXPECT_FALSE(Shown("DoublerGroup"));
    EXPECT_EQ(After(0.1f), std::make_pair(std::string("0"), std::string("0")));
    const auto midway = After(0.45f);  // 0.2 s wait, cash at once, 0.2 s wait, then the score counts
    EXPECT_NE(midway.second, "0");
    EXPECT_NE(midway.second, "12,345");
    // This reads at 1.05 s in total. Counting began at about 0.4 s, so the previous reading caught
    // it partway and this one finds it finished.
    EXPECT_EQ(After(0.5f).second, "12,345");
}

TEST_F(DeathScreen, WithCashAndAnAdvertTheCountStartsAfterOneSecond) {
    Start();
    run->numCashCollected = 2000;
    run->currentScore = 10;
    menus->SetDeathMenu(true);
    EXPECT_FALSE(deathScreen->cashDoubled);
    EXPECT_TRUE(Shown("DoublerGroup"));
    // The readings fall at 0.95, 1.15 and 1.65 s: just before the count starts, while it runs and
    // after it has ended.
    EXPECT_EQ(After(0.95f).first, "0");
    const std::string counting = After(0.2f).first;
    EXPECT_NE(counting, "0");
    EXPECT_NE(counting, "2,000");
    EXPECT_EQ(After(0.5f).first, "2,000");
}

// The rays behind the doubler turn while it is offered and stand still once it was pressed.
TEST_F(DeathScreen, TheSunraysBehindTheDoublerTurnUntilItIsPressed) {
    Start();
    run->numCashCollected = 200;
    menus->SetDeathMenu(true);
    ASSERT_TRUE(Shown("DoublerGroup"));
    const engine::Transform& rays = Child(menus->deathMenu.Get(), "DoublerGroup/ContainerMask/Sunrays")->transform();
    const auto angle = [&] { return rays.localEulerAngles().z; };
    const float before = angle();
    After(0.25f);
    const float turned = angle();
    // DeltaAngle takes the shortest way round, so a turn across the 360 degree mark, say from 350
    // to 10, counts as 20 and not 340.
    EXPECT_GT(std::abs(engine::Mathf::DeltaAngle(before, turned)), 5.0f) << "the rays stand still";
    menus->CashDoublerButton();
    // Read again after the press, as this is the angle the rays must keep.
    const float pressed = angle();
    After(0.25f);
    EXPECT_FLOAT_EQ(angle(), pressed);
}

TEST_F(DeathScreen, NoAdvertMeansNoDoublerAndTheButtonOpensTheNoAdvertPopup) {
    Start();
    // Must come before SetDeathMenu, which decides on opening whether the doubler is offered.
    engine::AdMediationService::SetVideoAvailable(false);
    run->numCashCollected = 50;
    menus->SetDeathMenu(true);
    EXPECT_FALSE(Shown("DoublerGroup"));
    // Calls the handler directly although its group is hidden, so the handler itself has to notice
    // that no advert is available.
    menus->CashDoublerButton();
    EXPECT_TRUE(menus->noAdAvailablePopup->activeSelf());
    EXPECT_FALSE(OverlayShown());
}

TEST_F(DeathScreen, MissionsCounterCountsCompletedAmongTheFirstThree) {
    Start();
    auto missions = ProgressManager::MissionsManager();
    const auto make = [](MissionStatus status) {
        auto m = std::make_shared<Mission>();
        m->status = status;
        return m;
    };
    struct Case {
        std::vector<MissionStatus> statuses;
        const char* shown;
    };
    // RewardCollected does not count as completed, hence 2/3 in the second case. The total stays 3
    // even when the list holds a single mission.
    const std::vector<Case> cases = {
        {{MissionStatus::Active, MissionStatus::Active, MissionStatus::Active}, "0/3"},
        {{MissionStatus::Completed, MissionStatus::RewardCollected, MissionStatus::Completed}, "2/3"},
        {{MissionStatus::Completed, MissionStatus::Completed, MissionStatus::Completed}, "3/3"},
        {{MissionStatus::Completed}, "1/3"},
    };
    for (const Case& c : cases) {
        missions->activeMissions.clear();
        for (MissionStatus s : c.statuses) missions->activeMissions.push_back(make(s));
        // Refreshes the texts from the mission list without opening the menu again, so the cases
        // can share one started run.
        deathScreen->SetScreen();
        EXPECT_EQ(Text("ScoreGroup/MissionsButtonGroup/Value"), c.shown);
    }
}

// One way to reach the death screen in the tutorial, with the text and the button it must show. A
// false garageButton means that the play button is expected in its place.
struct TutorialCase {
    const char* name;
    TutorialStage stage;
    bool tutorialRunEnded;
    int captures;
    const char* textKey;
    bool garageButton;
};

class DeathScreenTutorial : public DeathScreen, public ::testing::WithParamInterface<TutorialCase> {};

TEST_P(DeathScreenTutorial, TheTutorialGroupShowsOneWayOn) {
    const TutorialCase& c = GetParam();
    Start(c.stage);
    run->gameContinuedFromTutorialMode = c.tutorialRunEnded;
    // Fills the list with car 0 as many times as there are captures; an empty list stands for a
    // run without one.
    run->capturedVehicleIDs.assign(static_cast<std::size_t>(c.captures), 0);
    // Switched off beforehand, so finding it shown proves that SetDeathMenu turned it on.
    Child(menus->deathMenu.Get(), "TutorialGroup")->SetActive(false);
    menus->SetDeathMenu(true);
    EXPECT_TRUE(Shown("TutorialGroup"));
    EXPECT_EQ(Shown("TutorialGroup/GarageButton"), c.garageButton);
    EXPECT_EQ(Shown("TutorialGroup/PlayButton"), !c.garageButton);
    EXPECT_EQ(Text("TutorialGroup/Text"), Localization::GetText(c.textKey));
    EXPECT_FALSE(Active("HUDGroup"));
}

// The first case relies on the ended tutorial run and needs no capture to offer the garage. In the
// capture stage the captures decide: without a car the player is sent to play again, with one to
// the garage.
INSTANTIATE_TEST_SUITE_P(Cases, DeathScreenTutorial,
                         ::testing::Values(TutorialCase{"TutorialRun", TutorialStage::CollectCash, true, 0,
                                                        "Tutorial_SpendCashInGarage", true},
                                           TutorialCase{"CaptureWithoutCar", TutorialStage::CaptureCar, false, 0,
                                                        "Tutorial_StealThatCar", false},
                                           TutorialCase{"CaptureWithCar", TutorialStage::CaptureCar, false, 1,
                                                        "Tutorial_CheckNewCar", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeathScreen, OutsideTheTutorialTheGroupIsLeftAsTheSceneHasIt) {
    Start();
    // The same starting state as in the tutorial cases, but here opening the menu must not turn
    // the group on.
    Child(menus->deathMenu.Get(), "TutorialGroup")->SetActive(false);
    menus->SetDeathMenu(true);
    EXPECT_FALSE(Shown("TutorialGroup"));
    EXPECT_TRUE(Active("HUDGroup"));
}

TEST_F(DeathScreen, DeathMissionsPopupFromTheDeathScreenShowsBackAndHidesContinue) {
    Start();
    engine::SceneObject* popup = menus->deathMissionsPopup.Get();
    // The results are not used: these calls give the popup the two children whose scale is checked
    // below, before its component is added.
    Child(popup, "Continue");
    Child(popup, "Back");
    popup->AddComponent<DeathMissionsPopup>();
    menus->SetDeathMenu(true);
    menus->DeathMissionsPopupButton();
    // The popup shows and hides these buttons by scale, one or zero, so activeSelf would not tell
    // them apart.
    EXPECT_EQ(Child(popup, "Back")->transform().localScale(), engine::Vector3::One());
    EXPECT_EQ(Child(popup, "Continue")->transform().localScale(), (engine::Vector3{0, 0, 0}));
}

}  // namespace
