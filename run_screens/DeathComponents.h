#pragma once
// Registers the component types and button handlers of the continue offer,
// the death screen, the death-missions popup, the captured-car card and the
// advertising consent popup under the names scene files use. Call once at
// start-up, before any scene loads.
//
// Types: "ContinuePopup", "DeathMenuScreen", "DeathMissionsPopup",
// "CarCapturedUI", "AppoDealContainer".
// Handlers: "AppoDealContainer.<Handler>" for AgreedButtonCallBack,
// NotAgreedButtonCallBack, LearnMoreCallBack and BackButtonCallBack, each on
// the popup found on the button or above it.
void RegisterDeathComponents();
