#include "services/ServiceComponents.h"

#include "platform/ComponentRegistry.h"
#include "services/AdPluginManager.h"
#include "services/AnalyticsManager.h"
#include "services/GameCenterGPGSManager.h"
#include "services/LocalNotificationManager.h"

void RegisterServiceComponents() {
    engine::ComponentRegistry::Register<AdPluginManager>("AdPluginManager");
    engine::ComponentRegistry::Register<AnalyticsManager>("AnalyticsManager");
    engine::ComponentRegistry::Register<GameCenterGPGSManager>("GameCenterGPGSManager");
    engine::ComponentRegistry::Register<LocalNotificationManager>("LocalNotificationManager");
}
