#pragma once
// One place that readies the engine for the game: component types of the
// engine layer and of the game, button handlers, the physics and input
// hooks, and the scene files. Call once at start-up (and again after an
// Engine::Reset, which clears the hooks).
void SetUpEngine();
// The component types and button handlers alone (SetUpEngine's first step):
// enough to build a scene file, with no hook installed.
void RegisterComponentTypes();
