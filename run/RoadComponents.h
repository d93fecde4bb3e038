#pragma once
// Registers the component types of the road (generator, patches, pick-ups,
// obstacles, tracker, effects, patience icon and pivot, sink-hole fall) with
// the scene files' type registry; called once at start-up before any scene loads.
void RegisterRoadComponents();
