/*
 * Shows notifications through libnotify, keeping one notification object per id. Start must come
 * first: it initialises the library and asks the server for its name, and Show refuses while the
 * library is not initialised. The map owns one reference to each object, released by CloseAll or
 * the destructor.
 */
#include "platform/services/DesktopNotificationDisplay.h"

#include <map>
#include <utility>

#include <libnotify/notify.h>

#include "platform/DebugLog.h"

namespace engine {

struct DesktopNotificationDisplay::Shown {
    std::map<int, NotifyNotification*> byId;
};

namespace {
// Frees the error after copying its message, so the caller must not use it again; null gives
// "unknown reason".
std::string Reason(GError* error) {
    std::string reason = error ? error->message : "unknown reason";
    if (error) g_error_free(error);
    return reason;
}
}  // namespace

DesktopNotificationDisplay::DesktopNotificationDisplay(std::string applicationName)
    : applicationName(std::move(applicationName)), shown(std::make_unique<Shown>()) {}

DesktopNotificationDisplay::~DesktopNotificationDisplay() {
    for (auto& [id, notification] : shown->byId) g_object_unref(notification);
    if (started) notify_uninit();
}

bool DesktopNotificationDisplay::Start() {
    if (!started && !notify_init(applicationName.c_str())) {
        DebugLog::Warning("Desktop notifications could not be started");
        return false;
    }
    // Set before the server is asked, so the destructor balances notify_init even when no server
    // answers, and a second Start does not initialise again.
    started = true;
    char* name = nullptr;
    if (!notify_get_server_info(&name, nullptr, nullptr, nullptr)) {
        DebugLog::Warning("No desktop notification service answers on the session bus; reminders are not shown");
        return false;
    }
    DebugLog::Info(std::string("Desktop notifications through ") + (name ? name : "an unnamed service"));
    g_free(name);
    return true;
}

bool DesktopNotificationDisplay::Show(int id, const std::string& title, const std::string& text) {
    if (!started) return false;
    // A new id gets a null pointer in the map, and the reference lets the new object be stored in
    // place. It stays there if showing fails, so the next Show with that id updates it.
    NotifyNotification*& notification = shown->byId[id];
    if (notification) notify_notification_update(notification, title.c_str(), text.c_str(), nullptr);
    else notification = notify_notification_new(title.c_str(), text.c_str(), nullptr);
    GError* error = nullptr;
    if (notify_notification_show(notification, &error)) return true;
    DebugLog::Warning("The desktop did not show notification " + std::to_string(id) + ": " + Reason(error));
    return false;
}

void DesktopNotificationDisplay::CloseAll() {
    for (auto& [id, notification] : shown->byId) {
        GError* error = nullptr;
        if (!notify_notification_close(notification, &error))
            DebugLog::Warning("Notification " + std::to_string(id) + " could not be closed: " + Reason(error));
        // Released even when closing failed; the clear below then drops the pointers, so the
        // destructor does not release them twice.
        g_object_unref(notification);
    }
    shown->byId.clear();
}

}  // namespace engine
