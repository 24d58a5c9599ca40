#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
// Clips are shared: sources, outputs and the game's fields all hold the same one.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// A sound: a name and a length in seconds, with mono float samples when it can be heard
// (generated sounds); a clip without samples plays silently for its length.
class AudioClip {
 public:
  AudioClip(std::string name, float lengthSeconds);
  AudioClip(std::string name, std::vector<float> samples, int sampleRate);

  static AudioClipPtr Make(std::string name, float lengthSeconds);
  static AudioClipPtr Make(std::string name, std::vector<float> samples, int sampleRate);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  const std::vector<float>& samples() const { return samples_; }
  int sampleRate() const { return sampleRate_; }
  bool hasSamples() const { return !samples_.empty(); }

 private:
  std::string name_;
  float length_ = 0;
  std::vector<float> samples_;
  int sampleRate_ = 0;
};

}  // namespace engine
