/*
 * Binds the service component types to names in the engine's component registry and gives two of
 * them a table of named button handlers. The types come first and the handler tables after them,
 * and each handler table uses the same string as its type's registration. Those strings are plain
 * data that the compiler cannot compare with the class names, so a renamed class keeps its
 * registered name until the literal is changed too.
 */
#include "services/ServiceComponents.h"

#include "platform/ComponentRegistry.h"
#include "services/AdPluginManager.h"
#include "services/AnalyticsManager.h"
#include "services/AppFlyerInitializer.h"
#include "services/FireBaseDynamicLinkInitializer.h"
#include "services/GameCenterGPGSManager.h"
#include "services/LocalNotificationManager.h"
#include "services/RatingController.h"
#include "services/RewardedVideoManager.h"

void RegisterServiceComponents() {
    engine::ComponentRegistry::Register<AdPluginManager>("AdPluginManager");
    engine::ComponentRegistry::Register<AnalyticsManager>("AnalyticsManager");
    engine::ComponentRegistry::Register<GameCenterGPGSManager>("GameCenterGPGSManager");
    engine::ComponentRegistry::Register<LocalNotificationManager>("LocalNotificationManager");
    engine::ComponentRegistry::Register<RewardedVideoManager>("RewardedVideoManager");
    engine::ComponentRegistry::Register<RatingController>("RatingController");
    engine::ComponentRegistry::Register<AppFlyerInitializer>("AppFlyerInitializer");
    engine::ComponentRegistry::Register<FireBaseDynamicLinkInitializer>("FireBaseDynamicLinkInitializer");

    // Each pair ties a handler name to a member function of the same spelling. Renaming the method
    // alone leaves the old string registered, so code or data that refers to the handler by name
    // must change together with this table.
    engine::ComponentRegistry::RegisterHandlers<RewardedVideoManager>(
        "RewardedVideoManager", {{"RewardedVideoButtonCallBack", &RewardedVideoManager::RewardedVideoButtonCallBack},
                                 {"ConfirmShowRewardedVideo", &RewardedVideoManager::ConfirmShowRewardedVideo},
                                 {"DontShowRewardedVideo", &RewardedVideoManager::DontShowRewardedVideo},
                                 {"AdNotAvailableOkCalback", &RewardedVideoManager::AdNotAvailableOkCalback}});
    engine::ComponentRegistry::RegisterHandlers<RatingController>(
        "RatingController", {{"RateTheGame", &RatingController::RateTheGame},
                             {"DontRateTheGame", &RatingController::DontRateTheGame},
                             {"NeverRateTheGame", &RatingController::NeverRateTheGame},
                             {"ThanksSeen", &RatingController::ThanksSeen}});
}
