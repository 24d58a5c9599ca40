/*
 * Builds clips either from a bare length or from samples whose length is worked out; Make wraps
 * both as shared, read-only clips.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

AudioClip::AudioClip(std::string name, float lengthSeconds)
    : name_(std::move(name)), length_(std::max(0.0f, lengthSeconds)) {}

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate) {
  // Leaving here avoids a division by zero below, and dropping the samples makes hasSamples false.
  if (sampleRate_ <= 0) {
    Log::Error("[AudioClip] " + name_ + " has no sample rate; it plays as silence of length 0.");
    samples_.clear();
    sampleRate_ = 0;
    return;
  }
  // 22050 samples at a rate of 44100 last 0.5 s.
  length_ = static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_);
}

AudioClipPtr AudioClip::Make(std::string name, float lengthSeconds) {
  return std::make_shared<const AudioClip>(std::move(name), lengthSeconds);
}

AudioClipPtr AudioClip::Make(std::string name, std::vector<float> samples, int sampleRate) {
  return std::make_shared<const AudioClip>(std::move(name), std::move(samples), sampleRate);
}

}  // namespace engine
