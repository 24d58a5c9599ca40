/*
 * Keeps the list of live sources and mirrors it onto whichever output is set. Each source gets its
 * id here, and the output creates and destroys its counterpart under that same id. A hook on the
 * Input phase advances the sources by unscaled time, with or without an output.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"

namespace engine {

AudioSystem::AudioSystem(Engine& engine) {
  engine.AddHook(FramePhase::Input, [this, &engine] { Advance(engine.time().unscaledDeltaTime); });
}

AudioSystem& AudioSystem::Current() { return Engine::Current().Get<AudioSystem>(); }

void AudioSystem::SetOutput(std::unique_ptr<AudioOutput> output) {
  if (output_) {
    for (AudioSource* source : sources_) output_->DestroySource(source->outputId());
  }
  output_ = std::move(output);
  if (!output_) return;
  // A new output starts with no sources, so each must be created under its id before its state is
  // pushed.
  output_->SetMasterVolume(masterVolume_);
  for (AudioSource* source : sources_) {
    output_->CreateSource(source->outputId());
    source->PushStateTo(*output_);
  }
}

void AudioSystem::SetMasterVolume(float volume) {
  masterVolume_ = Mathf::Clamp01(volume);
  if (output_) output_->SetMasterVolume(masterVolume_);
}

AudioOutput::SourceId AudioSystem::Add(AudioSource* source) {
  // Ids count up from 1 and are not handed out again, so 0 stays free for a source that is not
  // registered.
  AudioOutput::SourceId id = nextId_++;
  sources_.push_back(source);
  if (output_) output_->CreateSource(id);
  return id;
}

void AudioSystem::Remove(AudioSource* source) {
  auto it = std::find(sources_.begin(), sources_.end(), source);
  if (it == sources_.end()) return;
  sources_.erase(it);
  // Reads the id from the source, which must therefore still hold it when it calls Remove.
  if (output_) output_->DestroySource(source->outputId());
}

void AudioSystem::Advance(float realSeconds) {
  for (AudioSource* source : sources_) source->Advance(realSeconds);
}

}  // namespace engine
