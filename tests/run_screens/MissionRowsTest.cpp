/*
 * Checks the mission rows of the pre-run and pause screens against the mission data behind them.
 * The tests write a mission's progress and status directly, call UpdateMissionPanels to bring the
 * rows up to date, and read texts, bar fill, colour and position back from the scene. The claim
 * and skip tests go on to follow the currency balances, the change of mission in the first slot
 * and the slide of its row.
 */
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "run_screens/MissionPanelSetter.h"
#include "ShippedRunFixture.h"

namespace {

constexpr const char* kRow = "Canvas/HeadstartScreen/MissionsGroup/MissionRow1";

class MissionRows : public ShippedRun {
protected:
    void SetUp() override {
        ShippedRun::SetUp();
        StartRun();
        // The tests pick missions and rows by position, so three active missions are a
        // precondition for them.
        ASSERT_EQ(Missions().size(), 3u);
    }
    // Changes the mission data alone; callers follow it with UpdateMissionPanels before they look
    // at a row.
    static void SetProgress(Mission& m, int steps, MissionStatus status) {
        m.progressCounter = steps;
        m.status = status;
    }
    // Anchored x of the first row: 0 at rest, positive when it is off to the right, negative to
    // the left.
    static float RowX() { return static_cast<engine::RectTransform&>(At(kRow)->transform()).anchoredPosition().x; }
    static float Fill(const std::string& row) {
        return At(row + "/StatusImage/StatusImageCompleted")->GetComponent<engine::Image>()->fillAmount();
    }
    static MissionPanelSetter* Row() { return At(kRow)->GetComponent<MissionPanelSetter>(); }
};

struct ShownCase {
    const char* what;
    int steps;  // of a target of 10
    MissionStatus status;
    const char* statusText;
    const char* progress;
    const char* total;
    float fill;
    bool claim;
};

class ShownStatus : public MissionRows, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(ShownStatus, RowShowsStatusNumbersBarAndClaim) {
    const ShownCase& c = GetParam();
    Mission& m = *Missions()[0];
    // A fixed target of 10 makes the expected values easy to follow: 4 steps give the texts "4"
    // and "/10" and a fill of 4 / 10 = 0.4.
    m.targetCount = 10;
    SetProgress(m, c.steps, c.status);
    menus->UpdateMissionPanels();
    const std::string row = kRow;
    EXPECT_EQ(TextAt(row + "/StatusText"), c.statusText) << c.what;
    EXPECT_EQ(TextAt(row + "/StatusNumbersGroup/Progress"), c.progress) << c.what;
    EXPECT_EQ(TextAt(row + "/StatusNumbersGroup/Total"), c.total) << c.what;
    EXPECT_FLOAT_EQ(Fill(row), c.fill) << c.what;
    EXPECT_EQ(ActiveAt(row + "/ClaimButton"), c.claim) << c.what;
    const engine::Color colour = At(row + "/MissionDescription")->GetComponent<engine::Text>()->color;
    // The description is dimmed to half brightness in just those cases that offer a claim, so one
    // flag decides both checks.
    EXPECT_FLOAT_EQ(colour.r, c.claim ? 0.5f : 1.0f) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShownStatus,
    ::testing::Values(ShownCase{"nothing done though active", 0, MissionStatus::Active, "", "", "", 0, false},
                      ShownCase{"under way", 4, MissionStatus::Active, "In Progress...", "4", "/10", 0.4f, false},
                      ShownCase{"all done, still active", 10, MissionStatus::Active, "Completed", "", "", 1, true},
                      ShownCase{"completed", 10, MissionStatus::Completed, "Completed", "", "", 1, true}));

// A completed mission's claim button reads as a button: it carries a label and
// lies over the whole (full) bar rather than over a part of it.
TEST_F(MissionRows, TheClaimButtonIsLabelledAndCoversTheWholeBar) {
    SetProgress(*Missions()[0], Missions()[0]->targetCount, MissionStatus::Completed);
    menus->UpdateMissionPanels();
    const std::string button = std::string(kRow) + "/ClaimButton";
    ASSERT_TRUE(ActiveAt(button));
    const auto* label = At(button)->GetComponentInChildren<engine::Text>();
    ASSERT_NE(label, nullptr) << "no label on the claim button";
    EXPECT_TRUE(label->sceneObject().activeInHierarchy());
    EXPECT_NE(label->text, "");
    const auto onScreen = [](const std::string& path) {
        return engine::UiSystem::ScreenRect(static_cast<engine::RectTransform&>(At(path)->transform()));
    };
    const engine::Rect bar = onScreen(std::string(kRow) + "/StatusImage");
    // The intersection equals the bar only if the button contains the bar entirely. A larger
    // button passes, while one that stops short on any side gives a smaller rectangle.
    EXPECT_EQ(engine::Rect::Intersect(onScreen(button), bar), bar) << "the button covers a part of the bar";
}

TEST_F(MissionRows, ClaimPaysSlidesTheRowOutAndBringsTheNextMissionIn) {
    Mission& m = *Missions()[0];
    SetProgress(m, m.targetCount, MissionStatus::Completed);
    // The claim puts another mission into the slot, so the uid and a copy of the reward are taken
    // before the press.
    const int claimed = m.uid;
    const Cost reward = *m.reward;
    const int before = Balance(reward.Currency());
    menus->UpdateMissionPanels();
    // The pre-run screen opens during the start-up countdown's slow motion; the slide runs on game time.
    engine::Engine::Get().RunSeconds(3.0f, kFrame);
    // The frame limits below count on full speed, where 70 frames are about 1.17 s of game time.
    ASSERT_EQ(engine::Time::TimeScale(), 1.0f);
    Script(std::string("press ") + kRow + "/ClaimButton");
    EXPECT_EQ(Balance(reward.Currency()), before + reward.Amount());
    ASSERT_NE(Missions()[0]->uid, claimed);
    EXPECT_FALSE(ActiveAt(std::string(kRow) + "/SkipButton"));

    float furthest = 0;
    // The position is sampled before each frame, which catches the far right end before the row
    // jumps over to the left. The limit of 70 frames keeps an animation that does not finish from
    // hanging the test.
    for (int i = 0; i < 70 && run->panelAnimating; ++i, Frames(1)) furthest = std::max(furthest, RowX());
    EXPECT_GT(furthest, 190.0f) << "slid out to the right";
    EXPECT_FALSE(run->panelAnimating);
    // The flag is down between the slide out and the slide in. One frame later the row carries the
    // next mission's text and stands left of its place.
    Frames(1);
    EXPECT_EQ(TextAt(std::string(kRow) + "/MissionDescription"), Missions()[0]->descripttion);
    EXPECT_LT(RowX(), -150.0f) << "comes back in from the left";
    for (int i = 0; i < 70 && run->panelAnimating; ++i) Frames(1);
    EXPECT_FALSE(run->panelAnimating);
    EXPECT_NEAR(RowX(), 0.0f, 5.0f);
}

TEST_F(MissionRows, ScreenClosedMidSlideLeavesTheRowInPlaceWithTheNextMission) {
    Mission& m = *Missions()[0];
    SetProgress(m, m.targetCount, MissionStatus::Completed);
    menus->UpdateMissionPanels();
    engine::Engine::Get().RunSeconds(3.0f, kFrame);
    // 20 frames are a third of a second, so Play closes the screen while the row is still on its
    // way.
    Script(std::string("press ") + kRow + "/ClaimButton\nframes 20\npress Canvas/HeadstartScreen/PlayButton\nframes 2");
    // A sequence left running would go on moving the row after it had been put back in place.
    EXPECT_FALSE(run->IsSequenceRunning("StartNextMissionAnimation"));
    menus->SetHeadstartMenu(true);
    EXPECT_FLOAT_EQ(RowX(), 0.0f);
    EXPECT_EQ(TextAt(std::string(kRow) + "/MissionDescription"), Missions()[0]->descripttion);
    EXPECT_NE(Missions()[0]->uid, m.uid);
}

TEST_F(MissionRows, PausedRowsShowACompletedMissionWithoutItsClaimButton) {
    Mission& m = *Missions()[1];
    SetProgress(m, m.targetCount, MissionStatus::Completed);
    menus->UpdateMissionPanels();
    // Seeing the button here first shows that its absence on the pause screen comes from that
    // screen and not from the mission's state.
    EXPECT_TRUE(ActiveAt("Canvas/HeadstartScreen/MissionsGroup/MissionRow2/ClaimButton"));
    Script(R"(
        press Canvas/HeadstartScreen/PlayButton
        seconds 3
        back
        expect text Canvas/PauseScreen/MissionsGroup/MissionRow2/StatusText Completed
        expect active Canvas/PauseScreen/MissionsGroup/MissionRow2/ClaimButton false
    )");
    EXPECT_FLOAT_EQ(Fill("Canvas/PauseScreen/MissionsGroup/MissionRow2"), 1.0f);
}

TEST_F(MissionRows, SkipPaysTheSkipCostOrOpensTheNotEnoughPopup) {
    Mission& m = *Missions()[0];
    ASSERT_TRUE(m.skipCost);
    const Cost skip = *m.skipCost;
    const Cost reward = *m.reward;
    // One short of the cost is the highest balance that must still be refused.
    SetBalance(skip.Currency(), skip.Amount() - 1);
    run->SkipButton(Row());
    EXPECT_TRUE(ActiveAt("Canvas/CannotAffordPopup"));
    EXPECT_EQ(Missions()[0]->uid, m.uid);
    // Closes the popup so that the second attempt starts from a clear screen.
    menus->SetNotEnoughCurrency(false);

    SetBalance(skip.Currency(), skip.Amount() + 3);
    const int rewardBefore = Balance(reward.Currency());
    run->SkipButton(Row());
    // A skip pays out the mission's reward as well as taking the cost. If both use one currency,
    // they meet in the same balance: with a cost of 5 and a reward of 20, the balance goes from 8
    // to 8 + 20 - 5 = 23.
    const int expectedReward =
        rewardBefore + reward.Amount() - (reward.Currency() == skip.Currency() ? skip.Amount() : 0);
    EXPECT_EQ(Balance(reward.Currency()), expectedReward);
    if (reward.Currency() != skip.Currency()) {
        EXPECT_EQ(Balance(skip.Currency()), 3);
    }
    EXPECT_NE(Missions()[0]->uid, m.uid);
    EXPECT_TRUE(run->panelAnimating);
}

TEST_F(MissionRows, MissingMissionSlotHidesItsRow) {
    // The cast allows the list behind the accessor to be shortened in place, so that
    // UpdateMissionPanels finds two missions for three rows.
    auto& missions = const_cast<std::vector<MissionPtr>&>(Missions());
    missions.pop_back();
    menus->UpdateMissionPanels();
    EXPECT_FALSE(ActiveAt("Canvas/HeadstartScreen/MissionsGroup/MissionRow3"));
    EXPECT_TRUE(ActiveAt("Canvas/HeadstartScreen/MissionsGroup/MissionRow2"));
}

}  // namespace
