// The in-run event tracker: one mission event per happening with its id and
// value, whole-second Stay events, score and distance deltas and the run end.
#include <functional>
#include <optional>

#include "RoadFixture.h"
#include "data/StatsManager.h"

namespace {

// Calls the tracker as the run would and reads back the mission event it sent last. The tracker
// refills one shared event object, so a test sees just the latest event and must read it before
// the next call. To prove that nothing was sent, a test first sets the type to Unspecified and
// checks that it stays so. The table covers one call per row, where an empty id or value means
// that the event carries none; the later tests follow deltas and timers over several calls.
struct EventCase {
    const char* name;
    std::function<void(IngameTracker&)> call;
    MissionEventType type;
    MissionEventDataType dataType;
    std::optional<int> id;
    std::optional<int> value;
};

class TrackerEvents : public RoadFixture, public ::testing::WithParamInterface<EventCase> {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        StartRun();
        ASSERT_EQ(GameplayManager::ingameTracker, tracker);
    }
    // Returns a reference to the shared event, so what it shows changes with the next tracker
    // call.
    static const MissionEvent& Last() { return *IngameTracker::reusableEvent; }
};

TEST_P(TrackerEvents, SendsItsEventWithIdAndValue) {
    const EventCase& c = GetParam();
    c.call(*tracker);
    EXPECT_EQ(Last().type, c.type) << c.name;
    EXPECT_EQ(Last().data->dataType, c.dataType) << c.name;
    EXPECT_EQ(Last().data->id, c.id) << c.name;
    EXPECT_EQ(Last().data->value, c.value) << c.name;
}

using T = MissionEventType;
using D = MissionEventDataType;
// Each row runs on a fresh run, so the first score and distance are deltas from zero: 120 and 75.
// Happenings without an amount report a value of 1.
INSTANTIATE_TEST_SUITE_P(
    Operations, TrackerEvents,
    ::testing::Values(
        EventCase{"cash", [](IngameTracker& t) { t.CashCollected(40); }, T::CollectInGameplay, D::Currency, 0, 40},
        EventCase{"box", [](IngameTracker& t) { t.MysteryBoxCollected(); }, T::CollectInGameplay, D::MysteryBox, 0, 1},
        EventCase{"headstart", [](IngameTracker& t) { t.HeadstartUsed(); }, T::Consume, D::HeadStart, 0, 1},
        EventCase{"score", [](IngameTracker& t) { t.SetCurrentScore(120); }, T::Score, D::Score, -1, 120},
        EventCase{"distance", [](IngameTracker& t) { t.SetCurrentDistance(75); }, T::DistanceCovered, D::Distance, -1,
                  75},
        EventCase{"on car", [](IngameTracker& t) { t.JumpedOnNormalCar(4); }, T::JumpOn, D::TrafficVehicle, 4, 1},
        EventCase{"off car", [](IngameTracker& t) { t.JumpedOffNormalCar(4); }, T::JumpOff, D::TrafficVehicle, 4, 1},
        EventCase{"on sports", [](IngameTracker& t) { t.JumpedOnSportsCar(2); }, T::JumpOn, D::SportsCar, 2, 1},
        EventCase{"off sports", [](IngameTracker& t) { t.JumpedOffSportsCar(2); }, T::JumpOff, D::SportsCar, 2, 1},
        EventCase{"evaded", [](IngameTracker& t) { t.CopsEvaded(); }, T::Evade, D::Unspecified, 0, 1},
        EventCase{"busted", [](IngameTracker& t) { t.Busted(); }, T::Busted, D::Unspecified, 0, 1},
        EventCase{"hit", [](IngameTracker& t) { t.GotHitByObstacle(3); }, T::Hit, D::Obstacle, 3, 1},
        EventCase{"start", [](IngameTracker& t) { t.RunStarted(true); }, T::RunStart, D::Unspecified, std::nullopt,
                  std::nullopt},
        EventCase{"end", [](IngameTracker& t) { t.RunEnded(10, 20, "missed-jump", 5); }, T::RunEnd, D::Unspecified,
                  std::nullopt, std::nullopt}));

// Reuses the set-up for tests without a table row; GetParam must not be called in them.
class Tracker : public TrackerEvents {};

TEST_F(Tracker, ScoreAndDistanceAreReportedAsDeltasOnlyWhenTheyChange) {
    tracker->SetCurrentScore(120);
    // Marks the event, so that the repeated 120 can be seen to leave it untouched.
    tracker->reusableEvent->type = T::Unspecified;
    tracker->SetCurrentScore(120);
    EXPECT_EQ(Last().type, T::Unspecified) << "an unchanged score sends nothing";
    tracker->SetCurrentScore(150);
    EXPECT_EQ(Last().data->value, 30);
    tracker->SetCurrentScore(140);
    // The delta is signed: 140 after 150 gives -10.
    EXPECT_EQ(Last().data->value, -10);
    tracker->SetCurrentDistance(10);
    tracker->SetCurrentDistance(25);
    EXPECT_EQ(Last().type, T::DistanceCovered);
    EXPECT_EQ(Last().data->value, 15);
}

TEST_F(Tracker, RidingTimeBecomesStayEventsOfWholeSecondsAndKeepsItsFraction) {
    // The run starts with the traffic-vehicle ride timer on.
    tracker->reusableEvent->type = T::Unspecified;
    tracker->AdvanceTimers(0.9f);
    EXPECT_EQ(Last().type, T::Unspecified);
    // 0.9 + 0.2 = 1.1 seconds: one whole second is sent and 0.1 stays in the timer.
    tracker->AdvanceTimers(0.2f);
    EXPECT_EQ(Last().type, T::Stay);
    EXPECT_EQ(Last().data->dataType, D::TrafficVehicle);
    EXPECT_EQ(Last().data->id, std::nullopt);
    EXPECT_EQ(Last().data->value, 1);
    EXPECT_NEAR(tracker->normalCarJackDuration, 0.1f, 1e-5f);
    // 0.1 + 2.3 = 2.4 seconds: a single event carries both whole seconds and 0.4 is kept.
    tracker->AdvanceTimers(2.3f);
    EXPECT_EQ(Last().data->value, 2);
    EXPECT_NEAR(tracker->normalCarJackDuration, 0.4f, 1e-5f);
    tracker->JumpedOffNormalCar(1);
    // The timer is stopped, so these 5 seconds are not counted and the JumpOff event stays the
    // latest.
    tracker->AdvanceTimers(5);
    EXPECT_EQ(Last().type, T::JumpOff) << "a stopped timer sends nothing";
    tracker->JumpedOnNormalCar(1);
    // The 0.4 kept from the earlier ride and this 0.6 make one full second, which leaves nothing
    // over.
    tracker->AdvanceTimers(0.6f);
    EXPECT_EQ(Last().type, T::Stay) << "short rides add up";
    EXPECT_NEAR(tracker->normalCarJackDuration, 0.0f, 1e-5f);
}

TEST_F(Tracker, AChaseEndedByAnArrestKeepsItsFractionForTheNextChase) {
    // Stops the ride timer that the run starts with; its Stay events could otherwise replace a
    // chase event in the same step before it is read.
    tracker->JumpedOffNormalCar(0);
    tracker->CopChaseStarted();
    int stays = 0;
    for (int i = 0; i < 34; ++i) {
        // Cleared on each step, or one Stay event would be counted again on the steps after it.
        tracker->reusableEvent->type = T::Unspecified;
        tracker->AdvanceTimers(0.1f);
        if (Last().type == T::Stay && Last().data->dataType == D::CopChase) ++stays;
    }
    tracker->Busted();
    // 34 steps of 0.1 make 3.4 seconds: three events sent, and 0.4 that the arrest must not clear.
    EXPECT_EQ(stays, 3);
    EXPECT_NEAR(tracker->copChaseDuration, 0.4f, 1e-4f);
    EXPECT_FALSE(tracker->isCopChaseInProgress);
}

TEST_F(Tracker, NoStayEventIsSentWhileTheRunIsPaused) {
    run->gamePaused = true;
    tracker->reusableEvent->type = T::Unspecified;
    Frames(600);
    EXPECT_EQ(Last().type, T::Unspecified);
    // Paused time is not stored up either, so no late Stay event follows when the run resumes.
    EXPECT_EQ(tracker->normalCarJackDuration, 0);
}

TEST_F(Tracker, RunEndedRecordsTheRunAndReportsTheMeanDuration) {
    const StatsManagerPtr& stats = ProgressManager::Stats();
    ASSERT_NE(stats, nullptr);
    // Three runs averaging 40 seconds and one of 60 give (3 * 40 + 60) / 4 = 45.
    stats->totalEndlessRunsEnded = 3;
    stats->averageEndlessRunDuration = 40;
    tracker->RunEnded(812, 95, "car-collision", 60);
    EXPECT_EQ(stats->TotalEndlessRunsEnded(), 4);
    EXPECT_FLOAT_EQ(stats->AverageEndlessRunDuration(), 45);
    ASSERT_NE(AnalyticsManager::instance, nullptr);
    const auto& last = AnalyticsManager::instance->LastEventData();
    ASSERT_TRUE(last.has_value());
    const AnalyticsEventData expected = {{"distance_covered", 812},
                                         {"cash_collected", 95},
                                         {"death_type", std::string("car-collision")},
                                         {"total_runs_ended", 4},
                                         {"mean_run_duration", 45.0f}};
    // The whole event is compared, so an extra or a missing entry fails too. The run's own 60
    // seconds appear only through the mean.
    EXPECT_EQ(*last, expected);
}

}  // namespace
