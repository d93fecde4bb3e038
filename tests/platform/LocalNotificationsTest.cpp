// The local-notifications service: scheduling by id, showing what has come
// due through the display, cancelling, and the JSON lines it leaves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/services/LocalNotifications.h"

namespace {

using engine::LocalNotifications;
using namespace std::chrono_literals;

// A fixed moment keeps the due times in the log the same on each run. DeliverDue is given the
// current time as an argument, so no test has to wait.
const LocalNotifications::Clock::time_point kNoon =
    LocalNotifications::Clock::from_time_t(1740916800);  // 2025-03-02 12:00 UTC

// A display that remembers what it was asked to do.
struct Recorder : engine::NotificationDisplay {
    // Kept apart from the display because the service takes ownership of the Recorder. The test
    // shares this record and can read it whatever becomes of the display.
    struct Calls {
        bool startAnswer = true;
        std::vector<std::string> calls;
    };
    explicit Recorder(std::shared_ptr<Calls> calls) : calls(std::move(calls)) {}
    bool Start() override {
        calls->calls.push_back("start");
        return calls->startAnswer;
    }
    // The text parameter is left out of the record; the tests check it through the log instead.
    // The answer true is what the log reports as "shown".
    bool Show(int id, const std::string& title, const std::string&) override {
        calls->calls.push_back("show " + std::to_string(id) + " " + title);
        return true;
    }
    void CloseAll() override { calls->calls.push_back("closeAll"); }
    std::shared_ptr<Calls> calls;
};

class LocalNotificationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The service is reached through static functions, so its state would otherwise carry over
        // from one test to the next.
        LocalNotifications::ResetForTests();
        LocalNotifications::SetDisplay(std::make_unique<Recorder>(calls));
    }
    void TearDown() override { LocalNotifications::ResetForTests(); }

    // Reduces the log to the name of each call, for tests that care about the order and not the
    // details.
    static std::vector<std::string> LoggedCalls() {
        std::vector<std::string> names;
        for (const auto& line : LocalNotifications::Log()) names.push_back(line["call"].get<std::string>());
        return names;
    }

    // Created with the fixture, before SetUp hands it to the display.
    std::shared_ptr<Recorder::Calls> calls = std::make_shared<Recorder::Calls>();
};

TEST_F(LocalNotificationsTest, SchedulingAPendingIdReplacesItAndTheDisplayShowsItOnceWhenDue) {
    ASSERT_TRUE(LocalNotifications::Initialize());
    LocalNotifications::Schedule({247, kNoon + 24h, "Reminder!", "first"});
    LocalNotifications::Schedule({247, kNoon + 30h, "Reminder!", "second"});
    ASSERT_EQ(LocalNotifications::Pending().size(), 1u);
    EXPECT_EQ(LocalNotifications::Pending()[0].text, "second");

    LocalNotifications::DeliverDue(kNoon + 29h);
    // At 29 hours the first version, due at 24, would have been shown had it not been replaced.
    // Only the start from Initialize is recorded.
    EXPECT_EQ(calls->calls, (std::vector<std::string>{"start"}));
    LocalNotifications::DeliverDue(kNoon + 30h);
    // A second delivery after the due time adds nothing, since showing a notification takes it off
    // the pending list.
    LocalNotifications::DeliverDue(kNoon + 31h);
    EXPECT_EQ(calls->calls, (std::vector<std::string>{"start", "show 247 Reminder!"}));
    EXPECT_TRUE(LocalNotifications::Pending().empty());

    const auto log = LocalNotifications::Log();
    // One line for initialize, two for schedule and one for show; the deliveries that showed
    // nothing leave no line.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].dump(), R"({"call":"initialize","ready":true})");
    EXPECT_EQ(log[1]["replaced"], false);
    // Noon on 2 March plus 30 hours is 18:00 on 3 March. The whole line is compared, so the order
    // of the keys matters too.
    EXPECT_EQ(
        log[2].dump(),
        R"({"call":"schedule","id":247,"due":"2025-03-03T18:00:00Z","title":"Reminder!","text":"second","replaced":true})");
    EXPECT_EQ(log[3].dump(), R"({"call":"show","id":247,"title":"Reminder!","text":"second","shown":true})");
}

TEST_F(LocalNotificationsTest, DueNotificationsAreShownInTheOrderTheyFallDue) {
    LocalNotifications::Schedule({3, kNoon + 2h, "late", ""});
    LocalNotifications::Schedule({1, kNoon + 1h, "early", ""});
    LocalNotifications::Schedule({2, kNoon + 5h, "not yet", ""});
    LocalNotifications::DeliverDue(kNoon + 3h);
    // Sorted by due time, not by id or by order of scheduling. No "start" appears because this
    // test never calls Initialize.
    EXPECT_EQ(calls->calls, (std::vector<std::string>{"show 1 early", "show 3 late"}));
    ASSERT_EQ(LocalNotifications::Pending().size(), 1u);
    EXPECT_EQ(LocalNotifications::Pending()[0].id, 2);
}

TEST_F(LocalNotificationsTest, CancellingForgetsThePendingAndClosesTheShown) {
    LocalNotifications::Schedule({1, kNoon, "shown", ""});
    // Delivered at exactly the due time, which already counts as due.
    LocalNotifications::DeliverDue(kNoon);
    LocalNotifications::Schedule({2, kNoon + 1h, "pending", ""});
    LocalNotifications::CancelAll();
    // Two hours on, the second notification would be due; nothing is shown, as the cancel has
    // dropped it.
    LocalNotifications::DeliverDue(kNoon + 2h);
    EXPECT_EQ(calls->calls, (std::vector<std::string>{"show 1 shown", "closeAll"}));
    EXPECT_EQ(LoggedCalls(), (std::vector<std::string>{"schedule", "show", "schedule", "cancelAll"}));
    // The cancel line records how many were still pending: one, because the other had been shown
    // before.
    EXPECT_EQ(LocalNotifications::Log()[3]["pending"], 1);
}

TEST_F(LocalNotificationsTest, ADisplayThatCannotStartMakesTheServiceNotReady) {
    calls->startAnswer = false;
    EXPECT_FALSE(LocalNotifications::Initialize());
    EXPECT_EQ(LocalNotifications::Log()[0].dump(), R"({"call":"initialize","ready":false})");
}

TEST_F(LocalNotificationsTest, WithoutADisplayNotificationsAreOnlyRecorded) {
    LocalNotifications::SetDisplay(nullptr);
    EXPECT_TRUE(LocalNotifications::Initialize());
    LocalNotifications::Schedule({5, kNoon, "title", "text"});
    LocalNotifications::DeliverDue(kNoon);
    // With no display there is no answer to record, so the line lacks the "shown" key that the
    // first test finds.
    EXPECT_EQ(LocalNotifications::Log().back().dump(), R"({"call":"show","id":5,"title":"title","text":"text"})");
}

}  // namespace
