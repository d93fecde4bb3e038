#pragma once
// The local-notifications service: a notification is scheduled for a time
// and shown once that time has come, while the game runs. Scheduling with the
// id of a pending notification replaces it, and a shown one with that id is
// replaced on screen. A notification due after the process ends is not shown
// (nothing runs then to show it). Every call is written as one JSON line to
// "notifications.jsonl" in the data directory:
//   {"call":"initialize","ready":true}
//   {"call":"schedule","id":247,"due":"2025-03-02T09:30:00Z","title":"...","text":"...","replaced":false}
//   {"call":"cancelAll","pending":1}
//   {"call":"show","id":247,"title":"...","text":"...","shown":true}
// "shown" is false when the display could not show it, and absent without a
// display. Main loop only.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/NotificationDisplay.h"

namespace engine {

class LocalNotifications {
public:
    using Clock = std::chrono::system_clock;
    struct Notification {
        int id = 0;
        Clock::time_point due;
        std::string title;
        std::string text;
    };

    // Starts the service: true when it is ready (always, without a display).
    static bool Initialize();
    static void Schedule(const Notification& notification);
    // Forgets every pending notification and takes the shown ones off the screen.
    static void CancelAll();
    // Shows, in the order they fall due, the pending notifications due at `now`.
    static void DeliverDue(Clock::time_point now);
    static const std::vector<Notification>& Pending();

    // The desktop's notification service, or none (the default).
    static void SetDisplay(std::unique_ptr<NotificationDisplay> display);

    static std::string LogPath();
    static std::vector<nlohmann::ordered_json> Log();
    // Forgets everything, the display included, and removes the log file.
    static void ResetForTests();
};

}  // namespace engine
