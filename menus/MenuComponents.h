#pragma once
// Registers the menus' component types and button handlers under the names
// scene files use. Call once at start-up, before any scene loads; calling it
// again changes nothing.
//
// Types: the menu scene's switcher, screens, story, splash, text table,
// wealth display, snapping list and small animations, and the shop and
// mystery-box screens (also in runs), each under its class name. Handlers:
// "MainMenuScript.<Handler>", "StoryScreen.NextButton",
// "ShopMenuScript.<Handler>", "IAPItem.BuyCashFromGoldBar" and
// "MysteryBoxScript.BackButtonCallBack"; each acts on the component found on
// the button or above it. The garage's and the menu tutorial's come from
// RegisterGarageComponents (GarageComponents.h).
void RegisterMenuComponents();
