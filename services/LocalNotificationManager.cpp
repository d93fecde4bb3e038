#include "services/LocalNotificationManager.h"

#include "data/LocalClock.h"
#include "data/PlayerProfile.h"
#include "platform/DebugLog.h"
#include "platform/SceneObject.h"
#include "platform/services/LocalNotifications.h"

using engine::LocalNotifications;

LocalNotificationManager* LocalNotificationManager::instance = nullptr;

LocalNotificationManager::~LocalNotificationManager() {
    if (instance == this) instance = nullptr;
}

void LocalNotificationManager::OnCreate() {
    if (instance && instance != this) {
        engine::SceneObject::Destroy(&sceneObject());
        return;
    }
    instance = this;
    initialized = PlayerProfile::GetCanSeenNotification() == 1 && LocalNotifications::Initialize();
    engine::SceneObject::DontDestroyOnLoad(&sceneObject());
}

void LocalNotificationManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void LocalNotificationManager::OnUpdate() {
    if (instance == this) LocalNotifications::DeliverDue(LocalClock::ToSystemTime(LocalClock::Now()));
}

void LocalNotificationManager::ScheduleLocalNotification(LocalDateTime dateTime, const std::string& title,
                                                         const std::string& text, int id) {
    if (!initialized) return;
    // Switched off during this launch: the player's choice holds until it is switched on again.
    if (PlayerProfile::GetCanSeenNotification() != 1) return;
    LocalNotifications::Schedule({id, LocalClock::ToSystemTime(dateTime), title, text});
}

void LocalNotificationManager::CancelAllNotifications() {
    if (!initialized) return;
    engine::DebugLog::Info("Cancelling every scheduled notification");
    LocalNotifications::CancelAll();
}
