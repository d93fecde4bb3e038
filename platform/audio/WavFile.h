#pragma once
// Reading and writing of sound files through libsndfile: any format it reads
// (WAV of any sample format, and the others it knows) comes in with its
// channels mixed down to mono; writing makes 16-bit mono PCM WAV.
#include <optional>
#include <string>

#include "platform/audio/AudioClip.h"

namespace engine {

class WavFile {
public:
    // Nothing (and a logged reason) when the file is missing or not a sound file.
    static std::optional<AudioClip> Read(const std::string& path, const std::string& clipName);
    // 16-bit mono; false when the file cannot be written.
    static bool Write(const std::string& path, const AudioClip& clip);
};

}  // namespace engine
