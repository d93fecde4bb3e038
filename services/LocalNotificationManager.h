#pragma once
// The game's entry to the local-notifications service: the garage schedules
// its reminder through it at each set-up of the menu scene, and the settings
// cancel everything when the player switches notifications off. A component
// on a persistent object of the first scene, created after the application
// singleton (it reads the player's notification switch at creation); the
// first one becomes `instance`, a later copy destroys its own object.
//
// The service starts at creation only when the player allows notifications
// then; `initialized` is fixed for the launch, and without it both operations
// do nothing. A notification whose time comes while the game runs is shown
// from this component's frame. Main loop only.
#include <string>

#include "data/LocalDateTime.h"
#include "platform/Component.h"

class LocalNotificationManager : public engine::Component {
public:
    static LocalNotificationManager* instance;

    bool initialized = false;

    ~LocalNotificationManager() override;

    // Schedules a notification for a local time; one pending with the same
    // id is replaced. Does nothing unless initialized and the player still
    // allows notifications.
    void ScheduleLocalNotification(LocalDateTime dateTime, const std::string& title, const std::string& text, int id);
    // Cancels every notification the game scheduled, when initialized.
    void CancelAllNotifications();

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
};
