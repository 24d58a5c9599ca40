/*
 * Keeps one record per source id and changes it as the calls come in, so the record shows the
 * latest settings, the play state and the one-shots asked for. The setters and play calls reach
 * their record through Edit, which counts a call for an unknown id and lets the caller drop it.
 * Find looks up without counting.
 */
#include "engine/audio/RecordingAudioOutput.h"

namespace engine {

// Creating an id that already exists resets its record to the defaults.
void RecordingAudioOutput::CreateSource(SourceId id) { sources_[id] = Source{}; }

void RecordingAudioOutput::DestroySource(SourceId id) {
  if (sources_.erase(id) == 0) ++strayCalls_;
}

void RecordingAudioOutput::SetVolume(SourceId id, float volume) {
  if (Source* s = Edit(id)) s->volume = volume;
}

void RecordingAudioOutput::SetPitch(SourceId id, float pitch) {
  if (Source* s = Edit(id)) s->pitch = pitch;
}

void RecordingAudioOutput::SetLoop(SourceId id, bool loop) {
  if (Source* s = Edit(id)) s->loop = loop;
}

// Play takes effect from any state, and playCount goes up even when the same clip starts again. A
// null clip is recorded as an empty name.
void RecordingAudioOutput::Play(SourceId id, const AudioClipPtr& clip, float fromSeconds) {
  Source* s = Edit(id);
  if (!s) return;
  s->state = State::Playing;
  s->clip = clip ? clip->name() : std::string();
  s->playedFrom = fromSeconds;
  ++s->playCount;
}

void RecordingAudioOutput::Stop(SourceId id) {
  if (Source* s = Edit(id)) s->state = State::Stopped;
}

void RecordingAudioOutput::Pause(SourceId id) {
  Source* s = Edit(id);
  // Only a playing source can become paused, so UnPause cannot start one that was stopped.
  if (s && s->state == State::Playing) s->state = State::Paused;
}

void RecordingAudioOutput::UnPause(SourceId id) {
  Source* s = Edit(id);
  if (s && s->state == State::Paused) s->state = State::Playing;
}

void RecordingAudioOutput::PlayOneShot(SourceId id, const AudioClipPtr& clip, float volumeScale) {
  if (Source* s = Edit(id)) s->oneShots.push_back({clip ? clip->name() : std::string(), volumeScale});
}

const RecordingAudioOutput::Source* RecordingAudioOutput::Find(SourceId id) const {
  auto it = sources_.find(id);
  return it == sources_.end() ? nullptr : &it->second;
}

// The pointer leads into the map and holds until that id is destroyed.
RecordingAudioOutput::Source* RecordingAudioOutput::Edit(SourceId id) {
  auto it = sources_.find(id);
  if (it == sources_.end()) {
    ++strayCalls_;
    return nullptr;
  }
  return &it->second;
}

}  // namespace engine
