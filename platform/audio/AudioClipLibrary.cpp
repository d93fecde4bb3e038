/*
 * Resolves clip names through function-local tables shared by the static methods: finished clips,
 * makers not yet run, and names already warned about. Find turns a maker into a finished clip on
 * first use. Both Register overloads remove the name from the other table, so the latest
 * registration wins.
 */
#include "platform/audio/AudioClipLibrary.h"

#include <filesystem>
#include <map>
#include <set>

#include "platform/DebugLog.h"
#include "platform/TextResources.h"
#include "platform/audio/ToneGenerator.h"
#include "platform/audio/WavFile.h"

namespace engine {
namespace {
std::map<std::string, std::shared_ptr<const AudioClip>>& Clips() {
    static std::map<std::string, std::shared_ptr<const AudioClip>> clips;
    return clips;
}
std::map<std::string, std::function<AudioClip()>>& Makers() {
    static std::map<std::string, std::function<AudioClip()>> makers;
    return makers;
}
std::set<std::string>& Reported() {
    static std::set<std::string> reported;
    return reported;
}
}  // namespace

std::shared_ptr<const AudioClip> AudioClipLibrary::Find(const std::string& name) {
    if (name.empty()) return nullptr;
    auto it = Clips().find(name);
    if (it != Clips().end()) return it->second;
    if (auto maker = Makers().find(name); maker != Makers().end()) {
        // The clip is filed under the requested name, but AudioSource::isPlaying compares the
        // clip's own name, so a maker must give its clip the name it was registered under.
        auto made = std::make_shared<const AudioClip>(maker->second());
        Makers().erase(maker);
        Clips()[name] = made;
        return made;
    }
    std::filesystem::path file = std::filesystem::path(TextResources::Root()) / "audio" / (name + ".wav");
    std::optional<AudioClip> clip;
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) clip = WavFile::Read(file.string(), name);
    // Also reached when the file exists but cannot be read, so a built-in sound can still answer.
    if (!clip) clip = ToneGenerator::BuiltIn(name);
    if (!clip) {
        // insert().second is true only for a name not yet reported. The miss itself is not cached,
        // so a later call looks again.
        if (Reported().insert(name).second) DebugLog::Warning("Audio clip not found: " + name);
        return nullptr;
    }
    auto shared = std::make_shared<const AudioClip>(std::move(*clip));
    Clips()[name] = shared;
    return shared;
}

void AudioClipLibrary::Register(const AudioClip& clip) {
    Makers().erase(clip.name());
    Clips()[clip.name()] = std::make_shared<const AudioClip>(clip);
}

void AudioClipLibrary::Register(const std::string& name, std::function<AudioClip()> make) {
    Clips().erase(name);
    Makers()[name] = std::move(make);
}

void AudioClipLibrary::Clear() {
    Clips().clear();
    Makers().clear();
    Reported().clear();
}

}  // namespace engine
