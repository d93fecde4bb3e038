#pragma once
// Notifications shown through the desktop's notification service (over the
// session bus, with libnotify). Each id keeps its notification, so showing an
// id again replaces the one on screen. Shown notifications stay on screen
// when the display is destroyed (the player may still read them). Main loop
// only.
#include <memory>
#include <string>

#include "platform/services/NotificationDisplay.h"

namespace engine {

class DesktopNotificationDisplay : public NotificationDisplay {
public:
    explicit DesktopNotificationDisplay(std::string applicationName);
    ~DesktopNotificationDisplay() override;
    DesktopNotificationDisplay(const DesktopNotificationDisplay&) = delete;
    DesktopNotificationDisplay& operator=(const DesktopNotificationDisplay&) = delete;

    // False (and logged) when no notification service answers on the session bus.
    bool Start() override;
    bool Show(int id, const std::string& title, const std::string& text) override;
    void CloseAll() override;

private:
    struct Shown;
    std::string applicationName;
    std::unique_ptr<Shown> shown;
    bool started = false;
};

}  // namespace engine
