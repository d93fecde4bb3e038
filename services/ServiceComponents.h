#pragma once
// Registers the platform services' component types under the names scene
// files use: "AdPluginManager", "AnalyticsManager", "GameCenterGPGSManager",
// "LocalNotificationManager", "RewardedVideoManager", "RatingController" (with
// the button handlers of these two), "AppFlyerInitializer",
// "FireBaseDynamicLinkInitializer". Call once at start-up.
void RegisterServiceComponents();
