#pragma once
// Registers the run screens' component types and button handlers under the
// names scene files use. Call once at start-up, before any scene loads.
//
// Types: "IngameMenuController". Handlers: "IngameMenuController.<Handler>"
// for each button handler of the in-run screen controller; each acts on the
// controller found on the button or above it.
void RegisterRunScreenComponents();
