#include "run/RunSoundClips.h"

#include <vector>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/ToneGenerator.h"

using engine::AudioClip;
using engine::ToneGenerator;

namespace {
// Tones one after another, as one clip.
AudioClip Sequence(const std::string& name, const std::vector<AudioClip>& parts) {
    std::vector<float> samples;
    for (const AudioClip& part : parts) samples.insert(samples.end(), part.samples().begin(), part.samples().end());
    return AudioClip(name, ToneGenerator::kSampleRate, std::move(samples));
}

AudioClip Melody(const std::string& name, const std::vector<float>& notes, float noteSeconds, float volume) {
    std::vector<AudioClip> parts;
    for (float f : notes) parts.push_back(ToneGenerator::Tone(name, f, noteSeconds, volume, 0.6f));
    return Sequence(name, parts);
}
}  // namespace

void RegisterRunSoundClips() {
    const std::vector<AudioClip> clips = {
        ToneGenerator::Tone("hh_cash", 1318.5f, 0.08f, 0.35f, 1.0f),
        Melody("hh_mystery_box", {659.3f, 830.6f, 987.8f, 1318.5f}, 0.07f, 0.35f),
        ToneGenerator::Sweep("hh_headstart_start", 200, 900, 0.35f, 0.3f),
        ToneGenerator::Hum("hh_headstart_loop", 110, 1.0f, 0.25f),
        ToneGenerator::Sweep("hh_headstart_end", 900, 200, 0.3f, 0.3f),
        ToneGenerator::Sweep("hh_siren_start", 500, 900, 0.3f, 0.25f),
        ToneGenerator::Siren("hh_siren_loop", 650, 950, 1.0f, 2.0f, 0.25f),
        ToneGenerator::Sweep("hh_siren_end", 900, 400, 0.4f, 0.25f),
        ToneGenerator::Sweep("hh_engine_start", 60, 140, 0.4f, 0.3f),
        ToneGenerator::Hum("hh_engine_loop", 140, 1.0f, 0.25f),
        ToneGenerator::Sweep("hh_engine_end", 140, 50, 0.4f, 0.3f),
        ToneGenerator::Sweep("hh_jump", 300, 700, 0.15f, 0.3f),
        ToneGenerator::Tone("hh_land", 120, 0.12f, 0.45f, 1.0f),
        ToneGenerator::Tone("hh_car_collision", 90, 0.2f, 0.5f, 1.0f),
        ToneGenerator::Tone("hh_soft_collision", 180, 0.12f, 0.3f, 1.0f),
        ToneGenerator::Tone("hh_hard_collision", 70, 0.25f, 0.55f, 1.0f),
        ToneGenerator::Tone("hh_rock_impact_1", 100, 0.15f, 0.5f, 1.0f),
        ToneGenerator::Tone("hh_rock_impact_2", 85, 0.18f, 0.5f, 1.0f),
        ToneGenerator::Sweep("hh_spikes", 1200, 300, 0.25f, 0.3f),
        ToneGenerator::Sweep("hh_nitro", 400, 1600, 0.3f, 0.3f),
        Melody("hh_honk", {440, 0, 440}, 0.12f, 0.35f),
        ToneGenerator::Sweep("hh_skid", 900, 700, 0.45f, 0.2f),
        Melody("hh_death", {392, 330, 262}, 0.18f, 0.35f),
        Melody("hh_message", {784, 1046.5f}, 0.08f, 0.3f),
        ToneGenerator::Tone("hh_ui_click", 1500, 0.04f, 0.3f, 1.0f),
        Melody("hh_music", {262, 330, 392, 330, 294, 349, 440, 349, 262, 330, 392, 523, 392, 330, 294, 247}, 0.25f,
               0.12f),
    };
    for (const AudioClip& clip : clips) engine::AudioClipLibrary::Register(clip);
}
