#pragma once
// Registers the platform services' component types under the names scene
// files use: "AdPluginManager", "AnalyticsManager", "GameCenterGPGSManager",
// "LocalNotificationManager".
// Call once at start-up.
void RegisterServiceComponents();
