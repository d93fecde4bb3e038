#pragma once
// Where the local-notifications service shows a notification that has come
// due: the desktop's notification service (DesktopNotificationDisplay) in
// the game's window; none in tests and headless runs, where notifications
// are only recorded. Called on the main loop only.
#include <string>

namespace engine {

class NotificationDisplay {
public:
    virtual ~NotificationDisplay() = default;
    // False when there is nothing to show notifications on.
    virtual bool Start() = 0;
    // Shows a notification; one shown earlier with the same id is replaced in
    // place, not joined by a second. False when it could not be shown.
    virtual bool Show(int id, const std::string& title, const std::string& text) = 0;
    // Takes every notification shown by this display off the screen.
    virtual void CloseAll() = 0;
};

}  // namespace engine
