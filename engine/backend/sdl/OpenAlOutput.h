#pragma once
#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace engine {

// Plays the engine's audio sources through OpenAL Soft, one OpenAL source per engine source
// (one-shots get short-lived sources of their own). Clips become OpenAL buffers on first play.
class OpenAlOutput : public AudioOutput {
 public:
  // Null, with one warning logged, when there is no sound device.
  static std::unique_ptr<OpenAlOutput> Open();
  ~OpenAlOutput() override;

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
  void SetMasterVolume(float volume) override;

  // The state of the source's main clip, for tests: AL_PLAYING, AL_PAUSED, AL_STOPPED or AL_INITIAL.
  ALint State(SourceId id) const;
  size_t oneShotCount(SourceId id) const;

 private:
  struct OneShot {
    ALuint source;
    float volumeScale;
  };
  struct Source {
    ALuint main = 0;
    float volume = 1;
    float pitch = 1;
    std::vector<OneShot> oneShots;
  };
  struct Buffer {
    std::weak_ptr<const AudioClip> clip;
    ALuint buffer = 0;
  };

  OpenAlOutput(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
  Source* Find(SourceId id);
  const Source* Find(SourceId id) const;
  // The clip's buffer; 0 for a clip without samples (it plays silently).
  ALuint BufferOf(const AudioClipPtr& clip);
  void DropFinishedOneShots(Source& source);
  static void ApplyGain(const Source& source);
  void FreeUnusedBuffers();

  ALCdevice* device_;
  ALCcontext* context_;
  std::map<SourceId, Source> sources_;
  std::map<const AudioClip*, Buffer> buffers_;
};

}  // namespace engine
