#pragma once
// One configured sound effect of the AudioManager.
#include <string>
#include <vector>

namespace engine {
class AudioSource;
}

enum class SoundEffectType : int {
    PlayOnce = 0,
    Loop = 1,
    StartLoopEnd = 2,
    Random = 3,
    PitchShift = 4,
};

struct SoundEffect {
    std::string name;
    SoundEffectType type = SoundEffectType::PlayOnce;
    // Clip names; clip 0 is the default, StartLoopEnd uses 0 (start), 1 (loop) and 2 (end).
    std::vector<std::string> clips;
    float volume = 1;
    float pitch = 1;
    engine::AudioSource* source = nullptr;  // made at creation
    double lastPitchShiftTime = -1e9;       // game time of the last PitchShift play
    bool loopPending = false;               // the start clip plays and the loop will follow
};
