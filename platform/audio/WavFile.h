#pragma once
// Reading and writing of uncompressed PCM WAV files (8 or 16 bit, any
// channel count; channels are mixed down to mono on reading).
#include <optional>
#include <string>

#include "platform/audio/AudioClip.h"

namespace engine {

class WavFile {
public:
    // Nothing (and a logged reason) when the file is missing or not PCM WAV.
    static std::optional<AudioClip> Read(const std::string& path, const std::string& clipName);
    // 16-bit mono; false when the file cannot be written.
    static bool Write(const std::string& path, const AudioClip& clip);
};

}  // namespace engine
