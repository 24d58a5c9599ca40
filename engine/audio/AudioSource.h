#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Component.h"

namespace engine {

// Plays a clip, looping or once, and one-shots over it. The play clock is the audio system's
// (real time; see AudioSystem). A source on an inactive object cannot play; disabling it
// stops it, and enabling it plays its clip again when playOnAwake is set.
class AudioSource : public ComponentOf<AudioSource> {
 public:
  AudioSource() = default;
  // A copy takes the settings, not the playing state.
  AudioSource(const AudioSource& other);
  AudioSource& operator=(const AudioSource&) = delete;
  ~AudioSource() override;

  const AudioClipPtr& clip() const { return clip_; }
  // The new clip is heard from the next Play; one that plays goes on.
  void SetClip(AudioClipPtr clip) { clip_ = std::move(clip); }
  float volume() const { return volume_; }
  void SetVolume(float volume);
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  bool playOnAwake = true;

  // Plays the clip from its start (nothing without a clip).
  void Play();
  // Stops the clip and the one-shots.
  void Stop();
  void Pause();
  void UnPause();
  // Plays clip once at volume x volumeScale, beside whatever plays.
  void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);

  // True while the clip or a one-shot plays and the source is not paused.
  bool isPlaying() const;
  // Seconds into the playing clip.
  float time() const { return time_; }
  AudioOutput::SourceId outputId() const { return id_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Used by AudioSystem.
  void Advance(float realSeconds);
  void PushStateTo(AudioOutput& output) const;

 private:
  AudioOutput* Output() const;
  bool CanPlay() const;
  void Unregister();
  void AdvanceClip(float clipSeconds);
  void AdvanceOneShots(float clipSeconds);

  AudioClipPtr clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;

  AudioOutput::SourceId id_ = 0;  // 0 until the source is awake
  AudioClipPtr playingClip_;      // null when the clip is not playing
  bool paused_ = false;
  float time_ = 0;
  std::vector<float> oneShotsLeft_;  // clip seconds left of each playing one-shot
};

}  // namespace engine
