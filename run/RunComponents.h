#pragma once
// Registers the run's component types and the run manager's button handlers
// under the names scene files use, and the game's sound clips. Call once at start-up, before any scene loads.
//
// Types: "GameController", "PlayerProfile", "TutorialManager",
// "PersistentObjectsHelper", "AudioManager", "GameplayManager".
// Handlers: "GameController.LoadGameplay(false)" (the plain menu scene's Play),
// "GameplayManager.PlayFromStartScreen", "GameplayManager.PauseButton",
// "GameplayManager.Resume", "GameplayManager.Restart",
// "GameplayManager.MainMenu(true)" (quit from a run), "GameplayManager.MainMenu(false)".
void RegisterRunComponents();
