// The notification manager of the shipped first scene: started at launch only
// when the player allows notifications, scheduling and cancelling through the
// local-notifications service, and a due notification shown while the game runs.
#include <chrono>

#include "data/LocalClock.h"
#include "menus/SplashScreen.h"
#include "platform/services/LocalNotifications.h"
#include "run_screens/ShippedRunFixture.h"
#include "services/LocalNotificationManager.h"

namespace {

using engine::LocalNotifications;
using namespace std::chrono_literals;

const LocalDateTime kNow{638764704000000000LL};  // 2025-03-02 00:00 on the local clock

// Launches the shipped first scene on a clock that moves only when a test assigns `now`. What
// reached the notification service is read from its log, in order, and what is still to be shown
// from its pending list.
class Notifications : public ShippedRun {
protected:
    void SetUp() override {
        ShippedRun::SetUp();
        LocalNotifications::ResetForTests();
        LocalClock::SetSource([this] { return now; });
        LocalClock::SetUtcOffsetSource([] { return TimeSpan(2h); });
    }
    void TearDown() override {
        // The source captures this fixture and must not outlive it.
        LocalClock::SetSource(nullptr);
        LocalClock::SetUtcOffsetSource(nullptr);
        LocalNotifications::ResetForTests();
        ShippedRun::TearDown();
    }
    // A later launch whose stored notification switch is `allowed`.
    void Launch(int allowed) {
        // The switch is stored before the scene loads, because the manager decides at launch
        // whether to start the service.
        StoreStage(TutorialStage::PostTutorial);
        PlayerProfile::SetCanSeenNotification(allowed);
        ASSERT_TRUE(engine::Engine::Get().LoadSceneNow("StartUp"));
        SplashScreen::StandAside();
        ASSERT_NE(LocalNotificationManager::instance, nullptr);
    }
    // The id is the same at each call, so a second reminder takes the place of the first instead
    // of joining it.
    static void Reminder(LocalDateTime due, const char* text = "Your cash is ready to collect") {
        LocalNotificationManager::instance->ScheduleLocalNotification(due, "Reminder!", text, 247);
    }
    static std::vector<std::string> Calls() {
        std::vector<std::string> calls;
        for (const auto& line : LocalNotifications::Log()) calls.push_back(line["call"].get<std::string>());
        return calls;
    }
    static LocalDateTime Plus(LocalDateTime at, TimeSpan span) { return LocalDateTime{at.ticks + span.count()}; }

    LocalDateTime now = kNow;
};

TEST_F(Notifications, AllowedAtLaunchTheReminderIsScheduledByIdAndShownWhenItsTimeComes) {
    Launch(1);
    EXPECT_TRUE(LocalNotificationManager::instance->initialized);
    Reminder(Plus(kNow, 24h), "first");
    Reminder(Plus(kNow, 24h), "second");
    ASSERT_EQ(LocalNotifications::Pending().size(), 1u) << "one reminder, replaced, not one per scheduling";
    EXPECT_EQ(LocalNotifications::Pending()[0].text, "second");
    EXPECT_EQ(LocalNotifications::Pending()[0].due, LocalClock::ToSystemTime(Plus(kNow, 24h)));
    // Entry 0 is the initialize call and entry 1 the first scheduling, so entry 2 is the
    // replacement. It is due at 00:00 on 3 March local time, which is 22:00 on 2 March in UTC.
    EXPECT_EQ(LocalNotifications::Log()[2]["due"], "2025-03-02T22:00:00Z") << "the local time less the offset";

    // One second short of the due time nothing may be shown; at exactly the due time it is, so the
    // comparison includes equality.
    now = Plus(kNow, 24h - 1s);
    Frames(2);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"initialize", "schedule", "schedule"}));
    now = Plus(kNow, 24h);
    Frames(2);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"initialize", "schedule", "schedule", "show"}));
    EXPECT_EQ(LocalNotifications::Log().back()["text"], "second");
}

TEST_F(Notifications, EveryLoadOfTheMenuSceneSchedulesTheGaragesReminderForADayLater) {
    Launch(1);
    GameController::instance->LoadMenu(MenuType::MainMenuScreen);
    Frames(2);
    now = Plus(kNow, 3h);
    GameController::instance->LoadMenu(MenuType::MainMenuScreen);
    Frames(2);
    ASSERT_EQ(LocalNotifications::Pending().size(), 1u);
    const LocalNotifications::Notification& reminder = LocalNotifications::Pending()[0];
    EXPECT_EQ(reminder.id, 247);
    EXPECT_EQ(reminder.title, "Reminder!");
    EXPECT_EQ(reminder.text, "Your cash is ready to collect");
    // The first load, at kNow, sets the reminder for kNow + 24h. The second, three hours later,
    // moves it to 3h + 24h = 27h, so the day is counted from the latest load. The log holds just
    // these two schedulings, so the launch itself adds none.
    EXPECT_EQ(reminder.due, LocalClock::ToSystemTime(Plus(kNow, 27h)));
    const auto log = LocalNotifications::Log();
    ASSERT_EQ(Calls(), (std::vector<std::string>{"initialize", "schedule", "schedule"}));
    EXPECT_EQ(log[2]["replaced"], true);
}

TEST_F(Notifications, NotAllowedAtLaunchNothingIsScheduledForTheWholeLaunch) {
    Launch(0);
    EXPECT_FALSE(LocalNotificationManager::instance->initialized);
    Reminder(Plus(kNow, 24h));
    // Cancelling has to stay away from a service that was not started too; the empty log at the
    // end covers this call as well as both reminders.
    LocalNotificationManager::instance->CancelAllNotifications();
    PlayerProfile::SetCanSeenNotification(1);  // switched on in the settings: from the next launch
    Reminder(Plus(kNow, 24h));
    EXPECT_TRUE(LocalNotifications::Pending().empty());
    EXPECT_TRUE(LocalNotifications::Log().empty()) << "the service was never started";
}

// Mend: switched off during the launch, the reminder is not scheduled again at the next menu load.
TEST_F(Notifications, SwitchedOffDuringTheLaunchTheNextSchedulingDoesNothing) {
    Launch(1);
    Reminder(Plus(kNow, 24h));
    PlayerProfile::SetCanSeenNotification(0);
    LocalNotificationManager::instance->CancelAllNotifications();
    EXPECT_TRUE(LocalNotifications::Pending().empty());
    // Scheduling needs two things: a manager started at launch and a switch that is on at this
    // moment. Here the first holds and the second does not, so the call is dropped without a log
    // entry. With the switch on again the 26h reminder goes through, and no second initialize is
    // needed.
    Reminder(Plus(kNow, 25h));
    EXPECT_TRUE(LocalNotifications::Pending().empty());
    PlayerProfile::SetCanSeenNotification(1);  // on again in the same launch: the manager is still started
    Reminder(Plus(kNow, 26h));
    EXPECT_EQ(LocalNotifications::Pending().size(), 1u);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"initialize", "schedule", "cancelAll", "schedule"}));
}

TEST_F(Notifications, ASecondCopyRemovesItselfAndTheFirstStays) {
    Launch(1);
    LocalNotificationManager* first = LocalNotificationManager::instance;
    // The first copy survives scene loads, so loading the first scene again would bring a second
    // one; that is the case made by hand below.
    EXPECT_TRUE(first->sceneObject().IsPersistent());
    engine::SceneObject* copy = engine::SceneObject::Create("LocalNotificationManager");
    copy->AddComponent<LocalNotificationManager>();
    // The copy is gone after one frame. The log still has a single initialize, although the switch
    // allows notifications and the copy could have started the service again.
    Frames(1);
    EXPECT_EQ(LocalNotificationManager::instance, first);
    EXPECT_EQ(engine::Engine::Get().FindObjectsOfType<LocalNotificationManager>().size(), 1u);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"initialize"})) << "the copy starts nothing";
}

}  // namespace
