/*
 * Checks the mission rules: how an event is matched to a mission, how progress and attempts are
 * counted, and how a finished mission is paid, skipped and replaced. A mission goes from Unstarted
 * to Active when it takes a panel, then to Completed by reaching its target or by a paid skip,
 * then to RewardCollected, and only then can its panel be given to the next mission. The tests
 * drive MissionsManager through those steps and look at the live objects, the save file, the
 * completion event and the analytics lines.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "StoreFixture.h"

namespace {

using json = nlohmann::ordered_json;

// Builds an event that always carries a data object. The cases that need an event without data
// construct MissionEvent directly with a null pointer.
MissionEvent Event(MissionEventType type, MissionEventDataType dataType = MissionEventDataType::Unspecified,
                   std::optional<int> id = std::nullopt, std::optional<int> value = std::nullopt) {
    return MissionEvent(type, std::make_shared<MissionEventData>(dataType, id, value));
}

// The two sides are not interchangeable: reference is what a mission tracks and given is what
// happened. An open field in the reference accepts anything, while an open field in the given
// event does not satisfy a reference that names a value.
struct MatchCase {
    const char* name;
    MissionEvent reference;
    MissionEvent given;
    bool match;
};

class MissionMatchTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(MissionMatchTest, FollowsTheMatchingRule) {
    EXPECT_EQ(Mission::MatchEvents(&GetParam().reference, &GetParam().given), GetParam().match) << GetParam().name;
}

using T = MissionEventType;
using D = MissionEventDataType;

// The rule narrows step by step: type first, then data type unless the reference leaves it
// Unspecified, then id if the reference has one. Reference id 3 therefore rejects both id 2 and a
// missing id, and amounts 5 and 99 still match because the value is progress, not identity.
INSTANTIATE_TEST_SUITE_P(
    Events, MissionMatchTest,
    ::testing::Values(
        MatchCase{"other type", Event(T::Score), Event(T::JumpOn), false},
        MatchCase{"unspecified data takes any data", Event(T::Score), Event(T::Score, D::Distance, 4, 10), true},
        MatchCase{"data types differ", Event(T::JumpOn, D::TrafficVehicle), Event(T::JumpOn, D::SportsCar), false},
        MatchCase{"no reference id takes any id", Event(T::JumpOn, D::TrafficVehicle),
                  Event(T::JumpOn, D::TrafficVehicle, 7), true},
        MatchCase{"same id", Event(T::JumpOn, D::TrafficVehicle, 3), Event(T::JumpOn, D::TrafficVehicle, 3), true},
        MatchCase{"other id", Event(T::JumpOn, D::TrafficVehicle, 3), Event(T::JumpOn, D::TrafficVehicle, 2), false},
        MatchCase{"event without id", Event(T::JumpOn, D::TrafficVehicle, 3), Event(T::JumpOn, D::TrafficVehicle),
                  false},
        MatchCase{"value not compared", Event(T::Spend, D::Currency, 1, 5), Event(T::Spend, D::Currency, 1, 99), true},
        MatchCase{"reference without data", MissionEvent(T::Hit, nullptr), Event(T::Hit, D::Obstacle, 2), true},
        MatchCase{"given without data", Event(T::Hit, D::Obstacle), MissionEvent(T::Hit, nullptr), false}));

TEST(MissionMatchNullTest, AMissingEventNeverMatches) {
    const MissionEvent event = Event(T::Score);
    EXPECT_FALSE(Mission::MatchEvents(nullptr, &event));
    EXPECT_FALSE(Mission::MatchEvents(&event, nullptr));
    EXPECT_FALSE(Mission::MatchEvents(nullptr, nullptr));
}

class StoreMissionsManagerTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        StartUp();
        token = Mission::MissionCompletedEvent.Subscribe([this](Mission& m, bool skipped) {
            completions.push_back({m.uid, skipped});
        });
        // Start-up may log lines of its own; clearing them lets the tests compare the full list of
        // names.
        AnalyticsCapture::Clear();
    }
    static MissionsManager& Missions() { return *ProgressManager::MissionsManager(); }
    // The order of the ids is the order of the panels, so comparing this list also checks which
    // panel a new mission took.
    static std::vector<int> PanelIDs() {
        std::vector<int> ids;
        for (const auto& m : Missions().ActiveMissions()) ids.push_back(m->uid);
        return ids;
    }
    static Mission& M(int uid) { return *Missions().GetMissionForID(uid); }
    // Completes, collects and replaces the mission on a panel.
    static MissionPtr Finish(int uid) {
        // The order matters: the reward is paid only for a Completed mission, and the panel is
        // freed only once the reward is collected. The result is the mission that took the panel.
        M(uid).MissionAccomplished(false);
        Missions().CollectReward(uid);
        return Missions().RemoveAndReplaceFinishedMission(uid);
    }

    // The default comparison lets EXPECT_EQ compare whole lists, which checks the number of
    // completions as well as their content.
    struct Completion {
        int uid;
        bool skipped;
        bool operator==(const Completion&) const = default;
    };
    std::vector<Completion> completions;
    engine::Event<Mission&, bool>::Token token = 0;
};

TEST_F(StoreMissionsManagerTest, FirstEverManagerActivatesTheFirstThreePresets) {
    EXPECT_EQ(Missions().allMissions.size(), 5u);
    EXPECT_EQ(PanelIDs(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(M(3).status, MissionStatus::Unstarted);
    EXPECT_EQ(Missions().simultaneouslyActiveMissions, 3);
    EXPECT_EQ(Saved()->missionsManager->activeMissions.size(), 3u);
}

TEST_F(StoreMissionsManagerTest, EventsCountByValueOrByOneAndAreNotSavedAtOnce) {
    // Mission 0 tracks currency without an id, so an event worth 30 adds 30. The jump events below
    // carry no value and count as one each.
    Missions().HandleEvent(Event(T::CollectInGameplay, D::Currency, std::nullopt, 30));
    EXPECT_EQ(M(0).progressCounter, 30);
    Missions().HandleEvent(Event(T::JumpOn, D::TrafficVehicle, 3));
    Missions().HandleEvent(Event(T::JumpOn, D::TrafficVehicle, 5));
    EXPECT_EQ(M(2).progressCounter, 1) << "only landings on vehicle 3";
    Missions().HandleEvent(Event(T::CollectInGameplay, D::MysteryBox, std::nullopt, 4));
    EXPECT_EQ(M(0).progressCounter, 30) << "mystery boxes are another data type";
    // The manager and the state are the same object, so any later save writes the progress too.
    // That is why the wallet change further down brings the 30 into the file.
    EXPECT_EQ(GameStateManager::CurrentState()->missionsManager, ProgressManager::MissionsManager());
    EXPECT_EQ(Saved()->missionsManager->GetMissionForID(0)->progressCounter, 0)
        << "in-run progress waits for the next save";
    Wallet().Add(Cost(1, CurrencyType::CarParts));
    EXPECT_EQ(Saved()->missionsManager->GetMissionForID(0)->progressCounter, 30) << "and reaches the file with it";
    EXPECT_FALSE(Saves([] { Missions().HandleEvent(Event(T::CollectInGameplay, D::Currency, std::nullopt, 1)); }));
}

TEST_F(StoreMissionsManagerTest, ReachingTheTargetCompletesOnceLogsAndSaves) {
    // A single event of 100 carries mission 0 from 0 to its target, and this completion saves at
    // once, unlike ordinary progress.
    EXPECT_TRUE(Saves([] { Missions().HandleEvent(Event(T::CollectInGameplay, D::Currency, std::nullopt, 100)); }));
    EXPECT_EQ(M(0).status, MissionStatus::Completed);
    EXPECT_FALSE(M(0).isCompletedBySkip);
    EXPECT_EQ(completions, (std::vector<Completion>{{0, false}}));
    Missions().HandleEvent(Event(T::CollectInGameplay, D::Currency, std::nullopt, 100));
    EXPECT_EQ(M(0).progressCounter, 100) << "a Completed mission no longer counts";
    auto lines = AnalyticsCapture::EngineLines("mission_completed");
    // An assertion, because the next line indexes the first element.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["params"][0], (json{{"key", "mission_id"}, {"type", "text"}, {"value", "0"}}));
    EXPECT_EQ(Saved()->missionsManager->GetMissionForID(0)->status, MissionStatus::Completed);
}

TEST_F(StoreMissionsManagerTest, AValueOfZeroDoesNotAdvanceButRunsTheCompletionTest) {
    // With a target of 0 the test 0 >= 0 already holds. The event's explicit value of 0 must not
    // be mistaken for a missing value, which would count as one.
    M(2).targetCount = 0;
    Missions().HandleEvent(Event(T::JumpOn, D::TrafficVehicle, 3, 0));
    EXPECT_EQ(M(2).progressCounter, 0);
    EXPECT_EQ(M(2).status, MissionStatus::Completed);
}

TEST_F(StoreMissionsManagerTest, RunStartResetsSingleRunMissionsAndKeepsOthers) {
    Missions().HandleEvent(Event(T::CollectInGameplay, D::Currency, std::nullopt, 40));
    Missions().HandleEvent(Event(T::JumpOn, D::TrafficVehicle, 3));
    // Starting a run treats the two missions differently. Mission 0 has no attempt limit, so it
    // keeps its 40 and counts the attempt; mission 2 must be done within one run, so its progress
    // drops from 1 to 0 and its attempts counter stays at 0.
    EXPECT_TRUE(Saves([] { Missions().HandleRunStart(); }));
    EXPECT_EQ(M(0).progressCounter, 40) << "attempts -1 keeps its progress";
    EXPECT_EQ(M(0).attemptsCounter, 1);
    EXPECT_EQ(M(2).progressCounter, 0) << "a single-run mission starts every run at 0";
    EXPECT_EQ(M(2).attemptsCounter, 0);
    EXPECT_EQ(M(2).status, MissionStatus::Active);
    EXPECT_EQ(Saved()->missionsManager->GetMissionForID(0)->attemptsCounter, 1);
}

TEST_F(StoreMissionsManagerTest, CollectingPaysTheRewardLogsAndSaves) {
    // Collecting too early must be harmless, since mission 0 is still Active here and its reward
    // has not been earned.
    Missions().CollectReward(0);
    EXPECT_EQ(M(0).status, MissionStatus::Active) << "only a Completed mission pays";
    M(0).MissionAccomplished(false);
    AnalyticsCapture::Clear();
    // This call passes the mission itself and the others pass its id; both forms must follow the
    // same rule.
    EXPECT_TRUE(Saves([] { Missions().CollectReward(Missions().GetMissionForID(0)); }));
    EXPECT_EQ(M(0).status, MissionStatus::RewardCollected);
    EXPECT_EQ(Wallet().GetBalance(CurrencyType::Premium), 10);
    EXPECT_EQ(AnalyticsCapture::Names(), std::vector<std::string>{"mission_reward_collected"});
    EXPECT_EQ(AnalyticsCapture::Values(AnalyticsCapture::Engine()[0]),
              (json{{"mission_id", "0"}, {"reward_amount", 10}, {"reward_currency", "Premium"}}));
    EXPECT_EQ(Saved()->missionsManager->GetMissionForID(0)->status, MissionStatus::RewardCollected);
    EXPECT_EQ(Saved()->currencyAccounts->GetBalance(CurrencyType::Premium), 10);
    // The status is RewardCollected by now, so a second call finds nothing to pay and the balance
    // stays at 10.
    Missions().CollectReward(0);
    EXPECT_EQ(Wallet().GetBalance(CurrencyType::Premium), 10) << "paid once";
    Missions().CollectReward(MissionPtr());
}

TEST_F(StoreMissionsManagerTest, SkippingNeedsTheSkipCost) {
    // Mission 0 costs 50 cash to skip; the wallet holds 5.
    EXPECT_FALSE(Saves([] { EXPECT_FALSE(Missions().SkipMission(Missions().GetMissionForID(0))); }));
    EXPECT_EQ(M(0).status, MissionStatus::Active);
    EXPECT_TRUE(AnalyticsCapture::Names().empty());
    EXPECT_FALSE(Missions().SkipMission(nullptr));

    // 5 + 45 = 50 is exactly the price, so this also shows that a balance equal to the cost is
    // enough and that it falls to 0.
    Wallet().Add(Cost(45, CurrencyType::Standard));
    AnalyticsCapture::Clear();
    EXPECT_TRUE(Saves([] { EXPECT_TRUE(Missions().SkipMission(Missions().GetMissionForID(0))); }));
    EXPECT_EQ(M(0).status, MissionStatus::Completed);
    EXPECT_TRUE(M(0).isCompletedBySkip);
    EXPECT_EQ(completions, (std::vector<Completion>{{0, true}}));
    EXPECT_EQ(Wallet().GetBalance(CurrencyType::Standard), 0);
    // The payment is logged before the skip. A skip has its own line in place of
    // mission_completed, although subscribers still get the completion event with skipped set to
    // true.
    EXPECT_EQ(AnalyticsCapture::Names(), (std::vector<std::string>{"cash_deducted", "mission_skipped"}));
    EXPECT_EQ(AnalyticsCapture::Values(AnalyticsCapture::EngineLines("mission_skipped")[0]),
              (json{{"mission_id", "0"}, {"cost_amount", 50}, {"cost_currency", "Standard"}}));
    EXPECT_EQ(Wallet().GetBalance(CurrencyType::Premium), 0) << "the reward waits for CollectReward";
    EXPECT_TRUE(Saved()->missionsManager->GetMissionForID(0)->isCompletedBySkip);
}

TEST_F(StoreMissionsManagerTest, ASkipIsASpendThatOtherMissionsSee) {
    // Swap the cash-collect panel for one that counts cash spending.
    M(1).trackedEvent = std::make_shared<MissionEvent>(Event(T::Spend, D::Currency, 0));
    Wallet().Add(Cost(95, CurrencyType::Standard));
    Missions().SkipMission(Missions().GetMissionForID(0));
    EXPECT_EQ(M(1).progressCounter, 50);
}

TEST_F(StoreMissionsManagerTest, TheNextMissionTakesTheFreedPanel) {
    // Mission 3 is the first preset that is still Unstarted. It takes the middle panel that
    // mission 1 left, so the neighbours keep their places.
    EXPECT_TRUE(Saves([] { EXPECT_EQ(Finish(1)->uid, 3); }));
    EXPECT_EQ(PanelIDs(), (std::vector<int>{0, 3, 2}));
    EXPECT_EQ(M(3).status, MissionStatus::Active);
    EXPECT_EQ(Saved()->missionsManager->activeMissions[1]->uid, 3);
}

TEST_F(StoreMissionsManagerTest, AMissionNotCollectedIsNotReplacedButTheCallSaves) {
    MissionPtr next;
    EXPECT_TRUE(Saves([&] { next = Missions().RemoveAndReplaceFinishedMission(0); }));
    EXPECT_EQ(next, nullptr);
    EXPECT_EQ(PanelIDs(), (std::vector<int>{0, 1, 2}));
    // Mission 4 has not been started and holds no panel, so there is no index to return and the
    // result is -1.
    EXPECT_EQ(Missions().RemoveFinishedMission(4), -1);
}

TEST_F(StoreMissionsManagerTest, AfterThePresetsGeneratedMissionsAreNumberedByCount) {
    Finish(0);
    Finish(1);  // presets 3 and 4 taken
    // No preset is left, so a mission is generated. Its uid is the size of allMissions before it
    // is added, 5, which keeps ids unique and equal to positions. As a serial, 5 gives a cash
    // target of 5568 x 6 = 33408.
    const MissionPtr generated = Finish(2);
    ASSERT_TRUE(generated);
    EXPECT_EQ(generated->uid, 5);
    EXPECT_EQ(Missions().allMissions.size(), 6u);
    EXPECT_EQ(generated->status, MissionStatus::Active);
    EXPECT_EQ(generated->descripttion, "Collect 33408 cash in a run.") << "serial 5 uses the cash template";
    EXPECT_EQ(PanelIDs(), (std::vector<int>{3, 4, 5}));
    // Mission 3 sits on the first panel after the earlier swaps. The list now holds six missions,
    // so the new one gets uid 6, which falls on the second template.
    const MissionPtr next = Finish(3);
    EXPECT_EQ(next->uid, 6);
    EXPECT_EQ(next->descripttion, "Collect 5 mystery boxes.") << "nearest(7 x 0.71)";
    EXPECT_EQ(Saved()->missionsManager->allMissions.size(), 7u);
}

TEST_F(StoreMissionsManagerTest, ActivateNextMissionAppendsForABadIndexAndStopsAtThree) {
    EXPECT_EQ(Missions().ActivateNextMission(0), nullptr) << "three panels are full";
    // Removing the first panel by hand leaves two, so index 7 lies past the end and the new
    // mission goes to the back instead of a chosen place.
    Missions().activeMissions.erase(Missions().activeMissions.begin());
    EXPECT_EQ(Missions().ActivateNextMission(7)->uid, 3);
    EXPECT_EQ(PanelIDs(), (std::vector<int>{1, 2, 3}));
}

TEST_F(StoreMissionsManagerTest, MissionFortyEightLogsThatThePresetsAreDone) {
    // Renumbering a mission that is already on a panel avoids building 48 others. The expected
    // list holds a single name, so completing uid 48 logs this line and no other.
    M(2).uid = 48;
    Missions().GetMissionForID(48)->MissionAccomplished(false);
    EXPECT_EQ(AnalyticsCapture::Names(), std::vector<std::string>{"all_preset_missions_completed"});
    EXPECT_TRUE(AnalyticsCapture::Engine()[0]["params"].empty());
}

TEST_F(StoreMissionsManagerTest, ARestartRebuildsThePanelsFromTheStatuses) {
    Finish(0);  // panels 3, 1, 2
    // Mission 2 is Completed but not collected, so it must still hold its panel after the restart;
    // otherwise its reward could no longer be collected there.
    M(2).MissionAccomplished(false);
    Restart();
    // The live panels were 3, 1, 2. Panel positions do not survive: the list is rebuilt from
    // missions whose status is Active or Completed, while mission 0, already collected, stays off.
    EXPECT_EQ(PanelIDs(), (std::vector<int>{1, 2, 3})) << "allMissions order after a restart";
    EXPECT_EQ(M(2).status, MissionStatus::Completed);
    EXPECT_EQ(M(0).status, MissionStatus::RewardCollected);
}

TEST_F(StoreMissionsManagerTest, AttemptLimitsCountRunStarts) {
    Mission& mission = M(2);  // attempts limit 1
    // With a limit of 2, the first two starts raise the counter to 2 and keep the progress. The
    // third finds the limit reached, resets both counters and then counts itself, which leaves 1
    // attempt and 0 progress.
    mission.attemptsLimit = 2;
    mission.CountAttempt();
    mission.progressCounter = 1;
    mission.CountAttempt();
    EXPECT_EQ(mission.attemptsCounter, 2);
    EXPECT_EQ(mission.progressCounter, 1);
    mission.CountAttempt();  // at the limit: failed, then counted
    EXPECT_EQ(mission.attemptsCounter, 1);
    EXPECT_EQ(mission.progressCounter, 0);
    EXPECT_EQ(mission.status, MissionStatus::Active);
    // Mission 3 has no panel yet and is still Unstarted, so a run start must pass it by.
    M(3).CountAttempt();
    EXPECT_EQ(M(3).attemptsCounter, 0) << "only an Active mission counts attempts";
}

}  // namespace
