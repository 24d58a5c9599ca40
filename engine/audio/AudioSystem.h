#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace engine {

class AudioSource;
class Engine;

// The engine's audio service: the live sources, the listener's master volume and the output
// they are heard through. Without an output (no device, headless) everything plays silently
// and the model (is playing, time) runs all the same.
//
// The play clock is real time, as a device plays: a clip goes on while the time scale is 0,
// and one that does not loop ends length / pitch seconds after Play. Sources advance at the
// start of each frame, so a clip started during a frame begins to count in the next one.
class AudioSystem {
 public:
  explicit AudioSystem(Engine& engine);
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  static AudioSystem& Current();

  // Moves every live source, with its state, to the new output (null: silence).
  void SetOutput(std::unique_ptr<AudioOutput> output);
  AudioOutput* output() const { return output_.get(); }

  float masterVolume() const { return masterVolume_; }
  void SetMasterVolume(float volume);

  // Used by AudioSource.
  AudioOutput::SourceId Add(AudioSource* source);
  void Remove(AudioSource* source);

  void Advance(float realSeconds);

 private:
  std::vector<AudioSource*> sources_;
  std::unique_ptr<AudioOutput> output_;
  AudioOutput::SourceId nextId_ = 1;
  float masterVolume_ = 1;
};

}  // namespace engine
