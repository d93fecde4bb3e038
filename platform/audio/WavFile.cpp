/*
 * Converts between sound files and mono clips through libsndfile. Read pulls float frames in
 * chunks, averages their channels, and gives up through Fail, which logs the reason. Write sends
 * all samples in one call and reports failure only by its result. In both, File closes the handle
 * on every return path.
 */
#include "platform/audio/WavFile.h"

#include <sndfile.h>

#include <memory>
#include <vector>

#include "platform/DebugLog.h"

namespace engine {
namespace {
// Frames read per call; the clip grows by what the file really holds, never by its header's claim.
constexpr sf_count_t kChunkFrames = 4096;
// Longest clip read, in seconds at the file's rate: a sound effect, not a recording.
constexpr sf_count_t kMaxSeconds = 600;

// unique_ptr skips its deleter for null, so a failed sf_open never reaches sf_close.
struct Closer {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using File = std::unique_ptr<SNDFILE, Closer>;

std::optional<AudioClip> Fail(const std::string& path, const std::string& why) {
    DebugLog::Warning("Sound file " + path + ": " + why);
    return std::nullopt;
}
}  // namespace

std::optional<AudioClip> WavFile::Read(const std::string& path, const std::string& clipName) {
    SF_INFO info{};
    File file(sf_open(path.c_str(), SFM_READ, &info));
    // With no handle to ask, sf_strerror(nullptr) gives the reason the open failed.
    if (!file) return Fail(path, sf_strerror(nullptr));
    if (info.channels <= 0 || info.samplerate <= 0) return Fail(path, "no channels or no sample rate");
    const sf_count_t maxFrames = kMaxSeconds * info.samplerate;
    const auto channels = static_cast<std::size_t>(info.channels);
    std::vector<float> chunk(static_cast<std::size_t>(kChunkFrames) * channels);
    std::vector<float> samples;
    for (sf_count_t read; (read = sf_readf_float(file.get(), chunk.data(), kChunkFrames)) > 0;) {
        for (sf_count_t f = 0; f < read; ++f) {
            float sum = 0;
            // Frames are interleaved, so channel c of frame f is at f * channels + c. Dividing by
            // the channel count keeps the mix in the inputs' range: 0.8 and 0.2 give 0.5.
            for (std::size_t c = 0; c < channels; ++c) sum += chunk[static_cast<std::size_t>(f) * channels + c];
            samples.push_back(sum / static_cast<float>(channels));
        }
        // Checked after each chunk, so a long file is dropped at most one chunk past the limit,
        // which at 44100 Hz is 26460000 frames.
        if (static_cast<sf_count_t>(samples.size()) > maxFrames) return Fail(path, "longer than a sound effect");
    }
    return AudioClip(clipName, info.samplerate, std::move(samples));
}

bool WavFile::Write(const std::string& path, const AudioClip& clip) {
    SF_INFO info{};
    info.samplerate = clip.sampleRate();
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    File file(sf_open(path.c_str(), SFM_WRITE, &info));
    if (!file) return false;
    // Without clipping, samples outside [-1, 1] could wrap round when converted to 16 bits.
    sf_command(file.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
    const auto& s = clip.samples();
    const auto frames = static_cast<sf_count_t>(s.size());
    return sf_writef_float(file.get(), s.data(), frames) == frames;
}

}  // namespace engine
