/*
 * Synthesises the game's sounds instead of loading them. The helpers register a generator function
 * under each clip name, and RegisterRunSoundClips lists the clips with their pitches, lengths and
 * volumes.
 */
#include "run/RunSoundClips.h"

#include <vector>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/ToneGenerator.h"

using engine::AudioClip;
using engine::AudioClipLibrary;
using engine::ToneGenerator;

namespace {
// Tones one after another, as one clip.
AudioClip Sequence(const std::string& name, const std::vector<AudioClip>& parts) {
    // The parts are joined without resampling, so each must have been made at
    // ToneGenerator::kSampleRate or it would play at the wrong pitch.
    std::vector<float> samples;
    for (const AudioClip& part : parts) samples.insert(samples.end(), part.samples().begin(), part.samples().end());
    return AudioClip(name, ToneGenerator::kSampleRate, std::move(samples));
}

// Each clip is made the first time it is played.
void Tone(const char* name, float frequency, float seconds, float volume, float decay) {
    // The lambda copies the pointer, not the text, so name must outlive the registration; string
    // literals do. The same holds for the helpers below.
    AudioClipLibrary::Register(name, [=] { return ToneGenerator::Tone(name, frequency, seconds, volume, decay); });
}

void Sweep(const char* name, float from, float to, float seconds, float volume) {
    AudioClipLibrary::Register(name, [=] { return ToneGenerator::Sweep(name, from, to, seconds, volume); });
}

void Siren(const char* name, float low, float high, float period, float seconds, float volume) {
    AudioClipLibrary::Register(name, [=] { return ToneGenerator::Siren(name, low, high, period, seconds, volume); });
}

void Hum(const char* name, float frequency, float seconds, float volume) {
    AudioClipLibrary::Register(name, [=] { return ToneGenerator::Hum(name, frequency, seconds, volume); });
}

void Melody(const char* name, std::vector<float> notes, float noteSeconds, float volume) {
    // The notes are copied into the lambda, since the argument is gone by the time the clip is
    // made.
    AudioClipLibrary::Register(name, [=] {
        std::vector<AudioClip> parts;
        for (float f : notes) parts.push_back(ToneGenerator::Tone(name, f, noteSeconds, volume, 0.6f));
        return Sequence(name, parts);
    });
}
}  // namespace

void RegisterRunSoundClips() {
    Tone("hh_cash", 1318.5f, 0.08f, 0.35f, 1.0f);
    // A melody lasts its note count times the note length: here 4 times 0.07, or 0.28 s.
    Melody("hh_mystery_box", {659.3f, 830.6f, 987.8f, 1318.5f}, 0.07f, 0.35f);
    Sweep("hh_headstart_start", 200, 900, 0.35f, 0.3f);
    Hum("hh_headstart_loop", 110, 1.0f, 0.25f);
    Sweep("hh_headstart_end", 900, 200, 0.3f, 0.3f);
    Sweep("hh_siren_start", 500, 900, 0.3f, 0.25f);
    // Two seconds hold two whole periods, so the loop does not cut a period short.
    Siren("hh_siren_loop", 650, 950, 1.0f, 2.0f, 0.25f);
    Sweep("hh_siren_end", 900, 400, 0.4f, 0.25f);
    // The start sweep ends at 140, the loop hums at 140 and the end sweep leaves from 140, so
    // change the three together to avoid a jump in pitch.
    Sweep("hh_engine_start", 60, 140, 0.4f, 0.3f);
    Hum("hh_engine_loop", 140, 1.0f, 0.25f);
    Sweep("hh_engine_end", 140, 50, 0.4f, 0.3f);
    Sweep("hh_jump", 300, 700, 0.15f, 0.3f);
    Tone("hh_land", 120, 0.12f, 0.45f, 1.0f);
    Tone("hh_car_collision", 90, 0.2f, 0.5f, 1.0f);
    Tone("hh_soft_collision", 180, 0.12f, 0.3f, 1.0f);
    Tone("hh_hard_collision", 70, 0.25f, 0.55f, 1.0f);
    Tone("hh_rock_impact_1", 100, 0.15f, 0.5f, 1.0f);
    Tone("hh_rock_impact_2", 85, 0.18f, 0.5f, 1.0f);
    Sweep("hh_spikes", 1200, 300, 0.25f, 0.3f);
    Sweep("hh_nitro", 400, 1600, 0.3f, 0.3f);
    Melody("hh_honk", {440, 0, 440}, 0.12f, 0.35f);
    Sweep("hh_skid", 900, 700, 0.45f, 0.2f);
    Melody("hh_death", {392, 330, 262}, 0.18f, 0.35f);
    Melody("hh_message", {784, 1046.5f}, 0.08f, 0.3f);
    Tone("hh_ui_click", 1500, 0.04f, 0.3f, 1.0f);
    // Sixteen notes of 0.25 s make a clip of 4 s.
    Melody("hh_music", {262, 330, 392, 330, 294, 349, 440, 349, 262, 330, 392, 523, 392, 330, 294, 247}, 0.25f, 0.12f);
}
