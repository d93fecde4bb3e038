/*
 * Holds a clip's data; a rate of zero or less becomes 22050, so length() never divides by zero.
 */
#include "platform/audio/AudioClip.h"

#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate > 0 ? sampleRate : 22050), samples_(std::move(samples)) {}

double AudioClip::length() const { return static_cast<double>(samples_.size()) / sampleRate_; }

}  // namespace engine
