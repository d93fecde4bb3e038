#include "services/ServiceComponents.h"

#include "platform/ComponentRegistry.h"
#include "services/AdPluginManager.h"
#include "services/AnalyticsManager.h"
#include "services/GameCenterGPGSManager.h"

void RegisterServiceComponents() {
    engine::ComponentRegistry::Register<AdPluginManager>("AdPluginManager");
    engine::ComponentRegistry::Register<AnalyticsManager>("AnalyticsManager");
    engine::ComponentRegistry::Register<GameCenterGPGSManager>("GameCenterGPGSManager");
}
