#pragma once
// Registers the component types of riding (traffic, vehicles, input, the
// character and its skins, the camera rig, the dressed display character)
// under the names scene files use. Call once at start-up, before any scene loads.
void RegisterRidingComponents();
