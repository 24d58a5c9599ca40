#pragma once
#include "engine/audio/AudioClip.h"

namespace engine {

// Where sources are heard: a device backend, or the recording one in tests. Each AudioSource
// is one output source, created when the source wakes and destroyed with it; the model tells
// the output every change and keeps the play clock itself.
class AudioOutput {
 public:
  using SourceId = int;

  virtual ~AudioOutput() = default;

  virtual void CreateSource(SourceId id) = 0;
  virtual void DestroySource(SourceId id) = 0;
  virtual void SetVolume(SourceId id, float volume) = 0;
  virtual void SetPitch(SourceId id, float pitch) = 0;
  virtual void SetLoop(SourceId id, bool loop) = 0;
  // Starts clip on the source fromSeconds into it (0 but when an output is swapped mid-play).
  virtual void Play(SourceId id, const AudioClipPtr& clip, float fromSeconds) = 0;
  // Stops the source and every one-shot playing on it.
  virtual void Stop(SourceId id) = 0;
  virtual void Pause(SourceId id) = 0;
  virtual void UnPause(SourceId id) = 0;
  // Plays clip once over whatever the source plays, at the source's volume x volumeScale and pitch.
  virtual void PlayOneShot(SourceId id, const AudioClipPtr& clip, float volumeScale) = 0;
  // The listener's volume, applied over every source.
  virtual void SetMasterVolume(float volume) = 0;
};

}  // namespace engine
