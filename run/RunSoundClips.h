#pragma once
// The game's own sound clips, made in code and registered by name with the
// clip library, each made the first time it is played; the AudioManager's
// effects in the scene files name them.
void RegisterRunSoundClips();
