/*
 * Synthesises mono clips from sines at kSampleRate. Tone, Sweep and Siren each give Oscillate a
 * function from time to frequency, and Tone and Sweep then shape the result with Envelope. Hum
 * computes its samples directly, because its length has to fit whole cycles. BuiltIn maps fixed
 * names to preset calls; BuiltInNames repeats those names, so the two must be changed together.
 */
#include "platform/audio/ToneGenerator.h"

#include <algorithm>
#include <cmath>

#include "platform/Mathf.h"

namespace engine {
namespace {
// Shortest sweep and siren period, in seconds, so no division goes by zero.
constexpr float kMinSeconds = 1e-6f;
constexpr float kMinPeriod = 1e-3f;
constexpr double kTwoPi = 2.0 * 3.14159265358979323846;

std::size_t Count(float seconds) {
    return static_cast<std::size_t>(std::max(0.0f, seconds) * ToneGenerator::kSampleRate);
}

// Writes a sine of the phase increments produced by `frequencyAt(t)`.
template <class F> std::vector<float> Oscillate(float seconds, float volume, F frequencyAt) {
    std::vector<float> s(Count(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / ToneGenerator::kSampleRate;
        s[i] = static_cast<float>(std::sin(phase)) * volume;
        // Summing the phase keeps the wave continuous while the frequency changes. Taking the sine
        // of frequency times t instead would drive a 300 to 1200 sweep up to 2100 at its end.
        phase += kTwoPi * frequencyAt(t) / ToneGenerator::kSampleRate;
    }
    return s;
}

void Envelope(std::vector<float>& s, float decay) {
    // The attack is 22050 / 200 = 110 samples, about 5 ms, or the whole clip when that is shorter.
    // Rising from zero avoids a click at the start.
    const std::size_t attack = std::min<std::size_t>(s.size(), ToneGenerator::kSampleRate / 200);
    for (std::size_t i = 0; i < s.size(); ++i) {
        float a = attack > 0 && i < attack ? static_cast<float>(i) / attack : 1.0f;
        // Decay 0.6 brings the gain down to about 0.4 at the end. Above 1 the gain would turn
        // negative and invert the wave, which is why Tone clamps it.
        float d = 1.0f - decay * static_cast<float>(i) / std::max<std::size_t>(1, s.size());
        s[i] *= a * d;
    }
}
}  // namespace

AudioClip ToneGenerator::Tone(const std::string& name, float frequency, float seconds, float volume, float decay) {
    auto s = Oscillate(seconds, volume, [&](double) { return frequency; });
    Envelope(s, Mathf::Clamp01(decay));
    return AudioClip(name, kSampleRate, std::move(s));
}

AudioClip ToneGenerator::Sweep(const std::string& name, float from, float to, float seconds, float volume) {
    auto s =
        Oscillate(seconds, volume, [&](double t) { return from + (to - from) * t / std::max(kMinSeconds, seconds); });
    Envelope(s, 0.8f);
    return AudioClip(name, kSampleRate, std::move(s));
}

AudioClip ToneGenerator::Siren(const std::string& name, float low, float high, float period, float seconds,
                               float volume) {
    auto s = Oscillate(seconds, volume, [&](double t) {
        // k glides from 0 to 1 and back within a period, so a 650 to 950 siren with a 1 s period
        // starts at 650 and peaks at 0.5 s.
        double k = 0.5 - 0.5 * std::cos(kTwoPi * t / std::max(kMinPeriod, period));
        return low + (high - low) * k;
    });
    return AudioClip(name, kSampleRate, std::move(s));
}

AudioClip ToneGenerator::Hum(const std::string& name, float frequency, float seconds, float volume) {
    // Whole cycles only, so the loop point does not click.
    float cycles = std::max(1.0f, std::round(frequency * seconds));
    // The length follows the rounded cycle count, not `seconds`: 55 Hz for 0.99 s is 54.45 cycles,
    // which becomes 54 cycles in 21649 samples. The frequency must be above zero, since it divides
    // here.
    std::size_t n = static_cast<std::size_t>(cycles / frequency * kSampleRate);
    std::vector<float> s(n);
    for (std::size_t i = 0; i < n; ++i) {
        // Spreading the cycles over n, not using the frequency, makes the phase close exactly
        // after n samples even though n was truncated. The harmonics are whole multiples, so they
        // close too.
        double ph = kTwoPi * static_cast<double>(i) * cycles / static_cast<double>(n);
        // The weights add up to 1, so the peak cannot exceed the volume.
        s[i] = static_cast<float>((0.6 * std::sin(ph) + 0.3 * std::sin(2 * ph) + 0.1 * std::sin(3 * ph)) * volume);
    }
    return AudioClip(name, kSampleRate, std::move(s));
}

std::vector<std::string> ToneGenerator::BuiltInNames() {
    return {"Beep", "Click", "Chime", "Siren", "EngineHum", "Thud", "Sweep"};
}

std::optional<AudioClip> ToneGenerator::BuiltIn(const std::string& name) {
    if (name == "Beep") return Tone(name, 880, 0.15f, 0.5f, 0.6f);
    if (name == "Click") return Tone(name, 1500, 0.03f, 0.4f, 1.0f);
    if (name == "Chime") return Tone(name, 1320, 0.4f, 0.4f, 1.0f);
    if (name == "Siren") return Siren(name, 650, 950, 1.0f, 2.0f, 0.35f);
    if (name == "EngineHum") return Hum(name, 55, 1.0f, 0.3f);
    if (name == "Thud") return Sweep(name, 160, 40, 0.25f, 0.7f);
    if (name == "Sweep") return Sweep(name, 300, 1200, 0.35f, 0.4f);
    return std::nullopt;
}

}  // namespace engine
