#pragma once
// Procedural clips made by our own code: tones, sweeps and sirens, and a few
// named built-in sounds ("Beep", "Click", "Chime", "Siren", "EngineHum",
// "Thud", "Sweep") that scenes may name as clips.
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {

class ToneGenerator {
public:
    static constexpr int kSampleRate = 22050;

    // A sine tone with a short attack and a linear decay of `decay` (0: none) over its length.
    static AudioClip Tone(const std::string& name, float frequency, float seconds, float volume, float decay);
    // A sine whose frequency glides linearly from `from` to `to`.
    static AudioClip Sweep(const std::string& name, float from, float to, float seconds, float volume);
    // Two-tone wail between `low` and `high`, `period` seconds per cycle.
    static AudioClip Siren(const std::string& name, float low, float high, float period, float seconds, float volume);
    // A low hum: a fundamental and two harmonics, seamless when looped.
    static AudioClip Hum(const std::string& name, float frequency, float seconds, float volume);

    static std::optional<AudioClip> BuiltIn(const std::string& name);
    static std::vector<std::string> BuiltInNames();
};

}  // namespace engine
