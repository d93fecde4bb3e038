/*
 * Plays the engine's audio sources as mono float samples. Open starts the device, Sync builds a
 * fresh voice list from the sources, and Callback passes SDL's buffer to Mix, which adds the
 * voices up. The list is shared by two threads: Sync changes it under the device lock, and SDL
 * holds that lock while the callback runs.
 */
#include "app/frontend/AudioMixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"

namespace frontend {

AudioMixer::AudioMixer() = default;

AudioMixer::~AudioMixer() {
    // Closing the device ends the callbacks before voices_ is destroyed.
    if (device_) SDL_CloseAudioDevice(device_);
}

bool AudioMixer::Open() {
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::DebugLog::Info(std::string("No sound: ") + SDL_GetError());
        return false;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &AudioMixer::Callback;
    want.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!device_) {
        engine::DebugLog::Info(std::string("No sound: ") + SDL_GetError());
        return false;
    }
    // The device may open at another rate than asked for, so the voice steps are computed from the
    // rate it reports.
    outputRate_ = have.freq > 0 ? have.freq : 44100;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioMixer::Sync() {
    if (!device_) return;
    auto sources = engine::Engine::Get().FindObjectsOfType<engine::AudioSource>();
    SDL_LockAudioDevice(device_);
    std::vector<Voice> next;
    next.reserve(sources.size());
    for (engine::AudioSource* s : sources) {
        if (!s->enabled() || !s->isPlaying() || !s->playingClip()) continue;
        // The play id tells one Play from the next: a known id keeps its voice, with the position
        // the callback has reached and its done flag, while a new id starts at the source's time.
        auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.playId == s->playId(); });
        Voice v;
        if (it != voices_.end()) {
            v = *it;
        } else {
            v.playId = s->playId();
            v.clip = s->playingClip();
            v.position = s->time() * v.clip->sampleRate();
        }
        // A 22050 Hz clip at pitch 1 on a 44100 Hz device steps 0.5, so each clip sample is heard
        // twice. The sign of the pitch is dropped.
        v.step = std::fabs(s->pitch) * v.clip->sampleRate() / outputRate_;
        v.volume = std::clamp(s->volume, 0.0f, 1.0f);
        v.loop = s->loop;
        next.push_back(std::move(v));
    }
    // Voices whose source stopped are left out here. The old list is freed when the function
    // returns, after the unlock, which keeps the locked stretch short.
    voices_.swap(next);
    SDL_UnlockAudioDevice(device_);
}

void AudioMixer::Callback(void* self, std::uint8_t* stream, int bytes) {
    static_cast<AudioMixer*>(self)->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}

void AudioMixer::Mix(float* out, int samples) {
    std::memset(out, 0, sizeof(float) * static_cast<std::size_t>(samples));
    for (Voice& v : voices_) {
        const auto& data = v.clip->samples();
        const double n = static_cast<double>(data.size());
        // An empty clip ends here, before fmod could divide by zero.
        if (n == 0) v.done = true;
        for (int i = 0; i < samples && !v.done; ++i) {
            if (v.position >= n) {
                // Wrapping keeps the fraction: with 100 samples, position 100.5 becomes 0.5, so a
                // loop does not drift.
                if (v.loop) v.position = std::fmod(v.position, n);
                else {
                    v.done = true;
                    break;
                }
            }
            out[i] += data[static_cast<std::size_t>(v.position)] * v.volume;
            v.position += v.step;
        }
    }
    // Several loud voices can add up beyond the output range of -1 to 1.
    for (int i = 0; i < samples; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace frontend
