/*
 * Keeps a source's own play clock and mirrors its changes to the audio output, so sounds run and
 * end the same with no output attached. Awake registers the source with AudioSystem and gets the
 * id_ that playing and output calls need; settings made earlier are just stored, and Awake pushes
 * them. Play and PlayOneShot start sounds, Advance moves them on and notices their end, and
 * Unregister gives the id up.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace engine {

// Copies the settings only; the id, the playing clip, its time and the one-shots stay with the
// original.
AudioSource::AudioSource(const AudioSource& other)
    : ComponentOf<AudioSource>(other),
      playOnAwake(other.playOnAwake),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      loop_(other.loop_) {}

AudioSource::~AudioSource() { Unregister(); }

void AudioSource::SetVolume(float volume) {
  volume_ = Mathf::Clamp01(volume);
  if (AudioOutput* out = Output()) out->SetVolume(id_, volume_);
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = std::max(0.0f, pitch);
  if (AudioOutput* out = Output()) out->SetPitch(id_, pitch_);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (AudioOutput* out = Output()) out->SetLoop(id_, loop_);
}

void AudioSource::Play() {
  if (!CanPlay() || !clip_) return;
  playingClip_ = clip_;
  paused_ = false;
  time_ = 0;
  if (AudioOutput* out = Output()) out->Play(id_, playingClip_, 0);
}

void AudioSource::Stop() {
  // Read before the reset below, so that stopping a silent source sends nothing to the output.
  bool wasSounding = playingClip_ || !oneShotsLeft_.empty();
  playingClip_.reset();
  oneShotsLeft_.clear();
  paused_ = false;
  time_ = 0;
  if (!wasSounding) return;
  if (AudioOutput* out = Output()) out->Stop(id_);
}

void AudioSource::Pause() {
  if (paused_ || (!playingClip_ && oneShotsLeft_.empty())) return;
  paused_ = true;
  if (AudioOutput* out = Output()) out->Pause(id_);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  if (AudioOutput* out = Output()) out->UnPause(id_);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
  if (!CanPlay() || !clip) return;
  oneShotsLeft_.push_back(clip->length());
  if (AudioOutput* out = Output()) out->PlayOneShot(id_, clip, std::max(0.0f, volumeScale));
}

bool AudioSource::isPlaying() const { return !paused_ && (playingClip_ || !oneShotsLeft_.empty()); }

// A source made as a copy carries its settings to the output from the start.
void AudioSource::Awake() {
  id_ = AudioSystem::Current().Add(this);
  if (AudioOutput* out = Output()) PushStateTo(*out);
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Unregister(); }

void AudioSource::Advance(float realSeconds) {
  if (!isPlaying()) return;
  // The clip and the one-shots both count in clip seconds: at pitch 2, half a real second uses up
  // 1 second of each; at pitch 0 nothing moves.
  float clipSeconds = realSeconds * pitch_;
  AdvanceOneShots(clipSeconds);
  if (playingClip_) AdvanceClip(clipSeconds);
  // Something was playing on entry, so silence here means the last sound has just run out.
  if (isPlaying()) return;
  if (AudioOutput* out = Output()) out->Stop(id_);
}

void AudioSource::PushStateTo(AudioOutput& output) const {
  output.SetVolume(id_, volume_);
  output.SetPitch(id_, pitch_);
  output.SetLoop(id_, loop_);
  if (!playingClip_) return;
  output.Play(id_, playingClip_, time_);
  if (paused_) output.Pause(id_);
}

// Null while unregistered, without an engine or without an output; callers then change just the
// stored state.
AudioOutput* AudioSource::Output() const {
  if (id_ == 0) return nullptr;
  Engine* engine = Engine::TryCurrent();
  return engine ? engine->Get<AudioSystem>().output() : nullptr;
}

bool AudioSource::CanPlay() const {
  if (id_ != 0 && isActiveAndEnabled()) return true;
  std::string name = gameObject() ? gameObject()->name() : std::string("?");
  Log::Warning("[AudioSource] Can not play a disabled audio source (" + name + ")");
  return false;
}

void AudioSource::Unregister() {
  if (id_ == 0) return;
  if (Engine* engine = Engine::TryCurrent()) engine->Get<AudioSystem>().Remove(this);
  // Makes the destructor's call do nothing when OnDestroy has already unregistered the source.
  id_ = 0;
}

void AudioSource::AdvanceClip(float clipSeconds) {
  time_ += clipSeconds;
  float length = playingClip_->length();
  if (loop_) {
    // The overshoot carries into the next loop: 1.9 s plus 0.3 s in a 2 s clip gives 0.2 s. A zero
    // length is kept away from fmod, which would return NaN.
    time_ = length > 0 ? std::fmod(time_, length) : 0;
  } else if (time_ >= length) {
    playingClip_.reset();
    time_ = 0;
  }
}

void AudioSource::AdvanceOneShots(float clipSeconds) {
  for (float& left : oneShotsLeft_) left -= clipSeconds;
  std::erase_if(oneShotsLeft_, [](float left) { return left <= 0; });
}

}  // namespace engine
