#include "platform/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/DebugLog.h"

namespace engine {
namespace {
std::uint32_t U32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
void Put32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void Put16(std::vector<unsigned char>& out, std::uint16_t v) {
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}
std::optional<AudioClip> Fail(const std::string& path, const char* why) {
    DebugLog::Warning("WAV file " + path + ": " + why);
    return std::nullopt;
}
}  // namespace

std::optional<AudioClip> WavFile::Read(const std::string& path, const std::string& clipName) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(path, "cannot be opened");
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (data.size() < 12 || std::memcmp(data.data(), "RIFF", 4) != 0 || std::memcmp(data.data() + 8, "WAVE", 4) != 0)
        return Fail(path, "not a RIFF WAVE file");
    int channels = 0, rate = 0, bits = 0;
    const unsigned char* pcm = nullptr;
    std::size_t pcmSize = 0;
    for (std::size_t pos = 12; pos + 8 <= data.size();) {
        std::uint32_t size = U32(&data[pos + 4]);
        std::size_t body = pos + 8;
        std::size_t avail = std::min<std::size_t>(size, data.size() - body);
        if (std::memcmp(&data[pos], "fmt ", 4) == 0 && avail >= 16) {
            if (U16(&data[body]) != 1) return Fail(path, "not PCM");
            channels = U16(&data[body + 2]);
            rate = static_cast<int>(U32(&data[body + 4]));
            bits = U16(&data[body + 14]);
        } else if (std::memcmp(&data[pos], "data", 4) == 0) {
            pcm = &data[body];
            pcmSize = avail;
        }
        pos = body + size + (size & 1);
    }
    if (channels <= 0 || rate <= 0 || (bits != 8 && bits != 16)) return Fail(path, "unsupported format");
    if (!pcm) return Fail(path, "no data chunk");
    std::size_t frameBytes = static_cast<std::size_t>(channels) * (bits / 8);
    std::size_t frames = pcmSize / frameBytes;
    std::vector<float> samples(frames);
    for (std::size_t f = 0; f < frames; ++f) {
        float sum = 0;
        for (int c = 0; c < channels; ++c) {
            const unsigned char* s = pcm + f * frameBytes + c * (bits / 8);
            sum += bits == 8 ? (s[0] - 128) / 128.0f : static_cast<std::int16_t>(U16(s)) / 32768.0f;
        }
        samples[f] = sum / channels;
    }
    return AudioClip(clipName, rate, std::move(samples));
}

bool WavFile::Write(const std::string& path, const AudioClip& clip) {
    const auto& s = clip.samples();
    std::uint32_t dataBytes = static_cast<std::uint32_t>(s.size() * 2);
    std::vector<unsigned char> out;
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    Put32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, 1);
    Put32(out, static_cast<std::uint32_t>(clip.sampleRate()));
    Put32(out, static_cast<std::uint32_t>(clip.sampleRate() * 2));
    Put16(out, 2);
    Put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put32(out, dataBytes);
    for (float v : s) {
        float c = std::clamp(v, -1.0f, 1.0f);
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767.0f))));
    }
    std::ofstream file(path, std::ios::binary);
    if (!file) return false;
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

}  // namespace engine
