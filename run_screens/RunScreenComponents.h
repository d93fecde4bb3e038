#pragma once
// Registers the run screens' component types and button handlers under the
// names scene files use. Call once at start-up, before any scene loads.
//
// Types: "IngameMenuController", the tutorial run's "InGameTutorial" and
// "TutorialCashGroup". Handlers: "IngameMenuController.<Handler>"
// for each button handler of the in-run screen controller; each acts on the
// controller found on the button or above it. Also the HUD, currency bar,
// mission-row, pre-run, pause and text-table types, "HUDScript.OpenShop",
// "GameplayManager.UseHeadstart", "GameplayManager.ClaimButton" / "GameplayManager.SkipButton" (on the row
// found on the button or above it), the menus' types (RegisterMenuComponents) and
// the death, continue and consent types (RegisterDeathComponents).
void RegisterRunScreenComponents();
