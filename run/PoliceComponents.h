#pragma once
// Registers the component types of the police chase (director, police cars,
// blockades, the closing roadblock, red lane, spike and barrier animations)
// with the scene files' type registry; called once at start-up before any
// scene loads.
void RegisterPoliceComponents();
