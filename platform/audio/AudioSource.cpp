/*
 * Tracks playback as a clip, a position and a play id, and makes no sound itself. Play always
 * passes through the stopped state before taking a new id. OnUpdate then feeds unscaled frame time
 * to Advance, which wraps or stops at the clip's end.
 */
#include "platform/audio/AudioSource.h"

#include <cmath>

#include "platform/FieldVisitor.h"
#include "platform/Time.h"
#include "platform/audio/AudioClipLibrary.h"

namespace engine {
namespace {
std::uint64_t NextPlayId() {
    static std::uint64_t next = 0;
    return ++next;
}
}  // namespace

void AudioSource::VisitFields(FieldVisitor& v) {
    v.Field("clip", clip);
    v.Field("volume", volume);
    v.Field("pitch", pitch);
    v.Field("loop", loop);
    v.Field("playOnAwake", playOnAwake);
    v.Field("music", music);
}

void AudioSource::Play() {
    // Stopping first means that a Play which then fails leaves the source silent, not still on its
    // old clip.
    Stop();
    if (!IsLive()) return;
    playing_ = AudioClipLibrary::Find(clip);
    if (!playing_) return;
    state_ = State::Playing;
    playId_ = NextPlayId();
}

void AudioSource::Stop() {
    state_ = State::Stopped;
    playing_.reset();
    position_ = 0;
}

bool AudioSource::isPlaying() const { return state_ == State::Playing && playing_ && playing_->name() == clip; }

void AudioSource::Advance(double realSeconds) {
    switch (state_) {
        case State::Playing: AdvancePlaying(realSeconds); break;
        case State::Stopped: break;
    }
}

void AudioSource::AdvancePlaying(double realSeconds) {
    // Changing `clip` during playback ends it here, at the next advance.
    if (!isPlaying()) {
        Stop();
        return;
    }
    double length = playing_->length();
    position_ += realSeconds * std::fabs(pitch);
    if (position_ < length) return;
    // fmod keeps the overshoot: 2.3 s in a 1 s loop becomes 0.3 s. An empty clip has length 0 and
    // stops even when looping, as fmod by zero gives NaN.
    if (loop && length > 0) position_ = std::fmod(position_, length);
    else Stop();
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnUpdate() { Advance(Time::UnscaledDeltaTime()); }

}  // namespace engine
