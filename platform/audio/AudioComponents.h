#pragma once
// Registers the audio component types under the names scene files use:
// "AudioSource". Call once at start-up.
namespace engine {
void RegisterAudioComponents();
}
