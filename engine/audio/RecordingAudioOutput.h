#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace engine {

// A silent output that remembers what every source was told, for tests and headless runs.
class RecordingAudioOutput : public AudioOutput {
 public:
  enum class State { Stopped, Playing, Paused };

  struct OneShot {
    std::string clip;
    float volumeScale;
  };

  struct Source {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    State state = State::Stopped;
    std::string clip;      // the clip of the last Play
    float playedFrom = 0;  // where the last Play started
    int playCount = 0;
    std::vector<OneShot> oneShots;
  };

  void CreateSource(SourceId id) override;
  void DestroySource(SourceId id) override;
  void SetVolume(SourceId id, float volume) override;
  void SetPitch(SourceId id, float pitch) override;
  void SetLoop(SourceId id, bool loop) override;
  void Play(SourceId id, const AudioClipPtr& clip, float fromSeconds) override;
  void Stop(SourceId id) override;
  void Pause(SourceId id) override;
  void UnPause(SourceId id) override;
  void PlayOneShot(SourceId id, const AudioClipPtr& clip, float volumeScale) override;
  void SetMasterVolume(float volume) override { masterVolume_ = volume; }

  // Null when no such source exists on the output.
  const Source* Find(SourceId id) const;
  size_t sourceCount() const { return sources_.size(); }
  float masterVolume() const { return masterVolume_; }
  // Calls made for sources the output does not have (a fault of the model).
  int strayCalls() const { return strayCalls_; }

 private:
  Source* Edit(SourceId id);

  std::map<SourceId, Source> sources_;
  float masterVolume_ = 1;
  int strayCalls_ = 0;
};

}  // namespace engine
