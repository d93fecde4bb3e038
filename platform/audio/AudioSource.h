#pragma once
// A sound player on a scene object. `clip` names a clip of AudioClipLibrary.
// The frame loop advances the playback position by the real frame time
// times the pitch, so a non-looping clip stops playing at its end; without
// a window nothing is heard and everything else behaves the same. A source
// that is not live (disabled, or its object inactive) plays nothing: Play
// does nothing and disabling stops it; calls still change its values.
// Re-enabling a `playOnAwake` source plays it again.
//
// The front-end's mixer reads live sources once a frame, on the main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/audio/AudioClip.h"

namespace engine {

class AudioSource : public Component {
public:
    // Configured values.
    std::string clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = true;
    bool music = false;  // the music player rather than an effect

    void VisitFields(FieldVisitor& v) override;

    // Starts `clip` from its beginning (restarting it when already playing).
    void Play();
    void Stop();
    // Playing, and `clip` still names the clip being played.
    bool isPlaying() const;
    // Playback position in seconds of the clip.
    double time() const { return position_; }
    // The clip being played (null when stopped).
    const std::shared_ptr<const AudioClip>& playingClip() const { return playing_; }
    // Changes with every Play of any source: the mixer starts a new voice for a new value.
    std::uint64_t playId() const { return playId_; }

    // Moves the playback position on by realSeconds of real time.
    void Advance(double realSeconds);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    enum class State { Stopped, Playing };
    void AdvancePlaying(double realSeconds);

    State state_ = State::Stopped;
    std::shared_ptr<const AudioClip> playing_;
    double position_ = 0;
    std::uint64_t playId_ = 0;
};

}  // namespace engine
