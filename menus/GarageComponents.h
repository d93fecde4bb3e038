#pragma once
// Registers the garage's and the menu tutorial's component types and button
// handlers under the names scene files use; RegisterMenuComponents calls it.
//
// Types: "GarageMenuScript", "CollectionItem", "CollectionGroupAlignmentAdjuster",
// "CollectionTypeHeadingSetter", "ActiveRaceEffect", "UpgradePopupManager",
// "Upgrade", "CarConfirmationPopupHandler", "CarUnlockPopupHandler",
// "NotEnoughCashPopupHandler". Handlers:
// - "GarageMenuScript.<Handler>": the garage of the scene (at
//   "Canvas/GarageScreen"), wherever the button is (the tutorial's prompts too);
// - "UpgradePopupManager.<Handler>": the popup the button is in, or the popup
//   whose cheat confirmation the button is in (the tutorial's cheat popup
//   stands beside its upgrade popup);
// - "CollectionItem.HandleCollectionClick" and the popups' handlers: the
//   component found on the button or above it.
void RegisterGarageComponents();
