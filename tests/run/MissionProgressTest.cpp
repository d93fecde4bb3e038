// A mission's progress driven through the in-run tracker: what counts toward
// it, by how much, when it completes, that a per-run mission starts again
// with every run, and that the mission keeps its own copy of the event it
// counts while the tracker reuses one event for every report.
#include <cctype>
#include <functional>
#include <optional>
#include <string>

#include "RoadFixture.h"
#include "data/Mission.h"
#include "data/MissionsManager.h"
#include "data/ProgressManager.h"

namespace {

using T = MissionEventType;
using D = MissionEventDataType;

// One row of the progress test: the event a mission counts, its target, the reports sent to the
// tracker, and the steps and status they must leave behind.
struct ProgressCase {
    const char* name;
    T type;
    D dataType;
    // An empty id leaves the filter open, so cars 3 and 4 both count for a jump mission; with 3, a
    // jump on car 4 is ignored.
    std::optional<int> id;
    int target;
    // Runs after the mission has been put on the active list, because progress is counted as the
    // reports arrive.
    std::function<void(IngameTracker&)> reports;
    int progress;
    MissionStatus status;
};

class MissionProgress : public RoadFixture, public ::testing::WithParamInterface<ProgressCase> {
protected:
    // The base set-up and the run come first; the manager is asserted here because Track
    // dereferences it without a check.
    void SetUp() override {
        RoadFixture::SetUp();
        StartRun();
        ASSERT_NE(ProgressManager::MissionsManager(), nullptr);
    }
    // The one active mission, counting `type` of `dataType` (and `id`, when given).
    static MissionPtr Track(T type, D dataType, std::optional<int> id, int target, int attemptsLimit = -1) {
        const MissionEvent event(type, std::make_shared<MissionEventData>(dataType, id, std::nullopt));
        auto mission = std::make_shared<Mission>(event, 7, target, attemptsLimit, MakeCost(3, CurrencyType::Premium),
                                                 Cost(100, CurrencyType::Standard), "Title", "Description");
        mission->ActivateMission();
        // Assigning the whole list, rather than appending, drops whatever missions were active
        // before, so the reports reach this one alone.
        ProgressManager::MissionsManager()->activeMissions = {mission};
        return mission;
    }
};

TEST_P(MissionProgress, CountsWhatTheTrackerReports) {
    const ProgressCase& c = GetParam();
    // The mission has to be active before the reports run; reports sent earlier would find no
    // mission to add to.
    const MissionPtr mission = Track(c.type, c.dataType, c.id, c.target);
    c.reports(*tracker);
    EXPECT_EQ(mission->StepsCompleted(), c.progress) << c.name;
    EXPECT_EQ(mission->Status(), c.status) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Reports, MissionProgress,
    ::testing::Values(ProgressCase{"jumps on car 3 only", T::JumpOn, D::TrafficVehicle, 3, 5,
                                   [](IngameTracker& t) {
                                       // Car 3 counts at the first and last jump. Normal car 4 has
                                       // the wrong id, and the sports car is not counted although
                                       // its id is also 3, so 2 of 5 steps are done.
                                       t.JumpedOnNormalCar(3);
                                       t.JumpedOnNormalCar(4);
                                       t.JumpedOnSportsCar(3);
                                       t.JumpedOnNormalCar(3);
                                   },
                                   2, MissionStatus::Active},
                      ProgressCase{"jumps on any car", T::JumpOn, D::TrafficVehicle, std::nullopt, 5,
                                   [](IngameTracker& t) {
                                       // Two jumps on different cars both count because the id is
                                       // open; the jump off is another kind of event and adds
                                       // nothing.
                                       t.JumpedOnNormalCar(3);
                                       t.JumpedOnNormalCar(4);
                                       t.JumpedOffNormalCar(4);
                                   },
                                   2, MissionStatus::Active},
                      ProgressCase{"cash adds its amount and completes", T::CollectInGameplay, D::Currency, 0, 100,
                                   [](IngameTracker& t) {
                                       // The amounts are summed, 40 + 70 = 110, and the box
                                       // between them adds nothing. The last amount passes the
                                       // target of 100 and is kept in full, not cut to 100.
                                       t.CashCollected(40);
                                       t.MysteryBoxCollected();
                                       t.CashCollected(70);
                                   },
                                   110, MissionStatus::Completed},
                      ProgressCase{"score counts its rises", T::Score, D::Score, std::nullopt, 500,
                                   [](IngameTracker& t) {
                                       // The score is reported as a total, but the mission gains
                                       // the differences: 120, then 0 for the repeat, then 30,
                                       // which makes 150. Adding up the raw totals would give 390.
                                       t.SetCurrentScore(120);
                                       t.SetCurrentScore(120);
                                       t.SetCurrentScore(150);
                                   },
                                   150, MissionStatus::Active},
                      ProgressCase{"whole seconds of riding", T::Stay, D::TrafficVehicle, std::nullopt, 10,
                                   [](IngameTracker& t) { t.AdvanceTimers(2.5f); }, 2, MissionStatus::Active},
                      ProgressCase{"hits by rocks only", T::Hit, D::Obstacle, 1, 2,
                                   [](IngameTracker& t) {
                                       // The first hit has id 3 and is skipped; the two hits with
                                       // id 1 reach the target of 2 and complete the mission.
                                       t.GotHitByObstacle(3);
                                       t.GotHitByObstacle(1);
                                       t.GotHitByObstacle(1);
                                   },
                                   2, MissionStatus::Completed}),
    [](const auto& info) {
        // GoogleTest accepts letters, digits and underscores in a parameter name, so "jumps on car
        // 3 only" becomes "jumps_on_car_3_only".
        std::string name = info.param.name;
        // The cast in this loop matters: std::isalnum is undefined for a negative char value.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(MissionProgress, ACompletedMissionCountsNoFurther) {
    const MissionPtr mission = Track(T::Evade, D::Unspecified, std::nullopt, 1);
    // The first report meets the target of 1 and completes the mission, so the second finds it no
    // longer active and the count stays at 1.
    tracker->CopsEvaded();
    tracker->CopsEvaded();
    EXPECT_EQ(mission->StepsCompleted(), 1);
    EXPECT_EQ(mission->Status(), MissionStatus::Completed);
}

TEST_F(MissionProgress, APerRunMissionStartsAgainWithEveryRunAndAnEndlessOneAddsUp) {
    const MissionPtr perRun = Track(T::JumpOn, D::TrafficVehicle, std::nullopt, 10, 1);
    // Copied before the first report, so both missions start from the same count; the copy then
    // gets its own uid and an attempts limit of -1, under which progress carries over between
    // runs.
    auto endless = std::make_shared<Mission>(*perRun);
    endless->uid = 8;
    endless->attemptsLimit = -1;
    ProgressManager::MissionsManager()->activeMissions = {perRun, endless};
    tracker->JumpedOnNormalCar(2);
    tracker->JumpedOnNormalCar(2);
    // The new run clears the per-run count of 2, so the jump after it makes 1; the endless mission
    // keeps its 2 and reaches 3.
    tracker->RunStarted(false);
    tracker->JumpedOnNormalCar(2);
    EXPECT_EQ(perRun->StepsCompleted(), 1);
    EXPECT_EQ(endless->StepsCompleted(), 3);
}

TEST_F(MissionProgress, TheMissionKeepsItsOwnEventWhileTheTrackerReusesOne) {
    // The const covers the event but not the data it points to, which is why the data id can still
    // be changed below.
    const MissionEvent source(T::JumpOn, std::make_shared<MissionEventData>(D::TrafficVehicle, 3, std::nullopt));
    auto mission = std::make_shared<Mission>(source, 9, 5, -1, MakeCost(3, CurrencyType::Premium),
                                             Cost(100, CurrencyType::Standard), "Title", "Description");
    mission->ActivateMission();
    ProgressManager::MissionsManager()->activeMissions = {mission};
    source.data->SetDataID(4);  // the table's event changing afterwards leaves the mission alone
    // These two jumps match the changed source id. A mission sharing that data would count 2 here
    // and skip car 3 later; one with its own copy ends at 1.
    tracker->JumpedOnNormalCar(4);
    tracker->JumpedOnNormalCar(4);
    tracker->GotHitByObstacle(3);  // the tracker's one event now reads Hit, Obstacle, 3
    tracker->JumpedOnNormalCar(3);
    EXPECT_EQ(mission->StepsCompleted(), 1);
    EXPECT_EQ(mission->Event()->type, T::JumpOn);
    EXPECT_EQ(mission->Event()->data->id, 3);
}

}  // namespace
