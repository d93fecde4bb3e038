#pragma once
// Registers the menus' component types and button handlers under the names
// scene files use. Call once at start-up, before any scene loads; calling it
// again changes nothing.
//
// Types: "ShopMenuScript", "IAPItem", "MysteryBoxScript". Handlers:
// "ShopMenuScript.<Handler>", "IAPItem.BuyCashFromGoldBar" and
// "MysteryBoxScript.BackButtonCallBack"; each acts on the component found on
// the button or above it.
void RegisterMenuComponents();
