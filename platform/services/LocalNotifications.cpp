/*
 * Keeps scheduled notifications in memory and shows those whose time has come when DeliverDue is
 * called; no timer runs here. The static methods share one ServiceState, and starting, scheduling,
 * cancelling and showing also leave a line in the log. The display is optional: without one, calls
 * are still recorded, but nothing appears.
 */
#include "platform/services/LocalNotifications.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "platform/services/JsonLinesFile.h"

namespace engine {
namespace {

struct ServiceState {
    std::vector<LocalNotifications::Notification> pending;
    std::unique_ptr<NotificationDisplay> display;
    JsonLinesFile log{"notifications.jsonl"};
};

ServiceState& State() {
    // Built at the first use, so it does not depend on the order in which other files' statics are
    // set up.
    static ServiceState state;
    return state;
}

std::string UtcText(LocalNotifications::Clock::time_point at) {
    const std::time_t seconds = LocalNotifications::Clock::to_time_t(at);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

void Record(nlohmann::ordered_json line) { State().log.Append(line, "notification call"); }

}  // namespace

bool LocalNotifications::Initialize() {
    ServiceState& s = State();
    // Having no display counts as ready.
    const bool ready = !s.display || s.display->Start();
    Record({{"call", "initialize"}, {"ready", ready}});
    return ready;
}

void LocalNotifications::Schedule(const Notification& notification) {
    auto& pending = State().pending;
    auto same =
        std::find_if(pending.begin(), pending.end(), [&](const Notification& n) { return n.id == notification.id; });
    const bool replaced = same != pending.end();
    // An id is pending at most once: a repeat overwrites the entry in its old place.
    if (replaced) *same = notification;
    else pending.push_back(notification);
    Record({{"call", "schedule"},
            {"id", notification.id},
            {"due", UtcText(notification.due)},
            {"title", notification.title},
            {"text", notification.text},
            {"replaced", replaced}});
}

void LocalNotifications::CancelAll() {
    ServiceState& s = State();
    // Recorded before the clear, so the number is of those cancelled.
    Record({{"call", "cancelAll"}, {"pending", s.pending.size()}});
    s.pending.clear();
    if (s.display) s.display->CloseAll();
}

void LocalNotifications::DeliverDue(Clock::time_point now) {
    ServiceState& s = State();
    if (s.pending.empty()) return;
    std::vector<Notification> due;
    // With now at 10 and times 12, 9 and 5, the last two move to due and 12 stays; a time equal to
    // now is due. They leave pending before anything is shown.
    std::erase_if(s.pending, [&](const Notification& n) {
        if (n.due > now) return false;
        due.push_back(n);
        return true;
    });
    std::stable_sort(due.begin(), due.end(),
                     [](const Notification& a, const Notification& b) { return a.due < b.due; });
    for (const Notification& n : due) {
        nlohmann::ordered_json line = {{"call", "show"}, {"id", n.id}, {"title", n.title}, {"text", n.text}};
        if (s.display) line["shown"] = s.display->Show(n.id, n.title, n.text);
        Record(std::move(line));
    }
}

const std::vector<LocalNotifications::Notification>& LocalNotifications::Pending() { return State().pending; }

void LocalNotifications::SetDisplay(std::unique_ptr<NotificationDisplay> display) {
    State().display = std::move(display);
}

std::string LocalNotifications::LogPath() { return State().log.Path(); }
std::vector<nlohmann::ordered_json> LocalNotifications::Log() { return State().log.ReadAll(); }

void LocalNotifications::ResetForTests() {
    ServiceState& s = State();
    s.pending.clear();
    s.display.reset();
    s.log.Clear();
    // A new object may log a lost line again.
    s.log = JsonLinesFile("notifications.jsonl");
}

}  // namespace engine
