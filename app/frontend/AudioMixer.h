#pragma once
// Sound output through SDL's audio device. Once a frame, on the main thread,
// Sync() reads the live audio sources and updates the mixer's voices (a new
// voice for each new Play); SDL's callback thread mixes the voices and moves
// their positions on by itself, so playback stays smooth between frames.
// Without an audio device everything stays silent.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace frontend {

class AudioMixer {
public:
    AudioMixer();
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    bool Open();
    bool IsOpen() const { return device_ != 0; }
    void Sync();

private:
    struct Voice {
        std::uint64_t playId = 0;
        std::shared_ptr<const engine::AudioClip> clip;
        double position = 0;  // in clip samples
        double step = 1;      // clip samples per output sample
        float volume = 1;
        bool loop = false;
        bool done = false;
    };
    static void Callback(void* self, std::uint8_t* stream, int bytes);
    void Mix(float* out, int samples);

    std::uint32_t device_ = 0;
    int outputRate_ = 44100;
    std::vector<Voice> voices_;  // guarded by the device lock
};

}  // namespace frontend
