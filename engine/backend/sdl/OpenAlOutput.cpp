/*
 * Maps engine source ids to OpenAL sources and clips to shared sample buffers. Open makes the
 * device and context that the other calls rely on. Play and PlayOneShot both fetch their samples
 * through BufferOf, the first for the id's lasting main source, the second for a new source that
 * is deleted once it has stopped. Calls with an unknown id do nothing.
 */
#include "engine/backend/sdl/OpenAlOutput.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/backend/sdl/ForeignAllocations.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Keeps what the sound libraries print while they look for a device off the terminal: the one
// warning below says all the player needs.
class QuietStandardError {
 public:
  QuietStandardError() : saved_(dup(STDERR_FILENO)) {
    int devNull = open("/dev/null", O_WRONLY);
    if (devNull >= 0) {
      dup2(devNull, STDERR_FILENO);
      // Standard error now has its own copy of the descriptor, so this one can go.
      close(devNull);
    }
  }
  ~QuietStandardError() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  int saved_;
};

}  // namespace

std::unique_ptr<OpenAlOutput> OpenAlOutput::Open() {
  ForeignAllocations foreign;
  ALCdevice* device = nullptr;
  {
    // The inner scope puts standard error back before anything is logged below.
    QuietStandardError quiet;
    device = alcOpenDevice(nullptr);
  }
  if (!device) {
    Log::Warning("[Audio] No sound device: the game plays silently");
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    Log::Warning("[Audio] The sound device cannot be used: the game plays silently");
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  // The constructor is private, so std::make_unique could not reach it.
  return std::unique_ptr<OpenAlOutput>(new OpenAlOutput(device, context));
}

OpenAlOutput::~OpenAlOutput() {
  // Sources go before buffers, since OpenAL refuses to delete a buffer that a source still holds,
  // and both need the context to be current.
  for (auto& [id, source] : sources_) {
    for (const OneShot& shot : source.oneShots) alDeleteSources(1, &shot.source);
    alDeleteSources(1, &source.main);
  }
  for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.buffer);
  // A context has to be released as current before it is destroyed, and destroyed before its
  // device is closed.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

OpenAlOutput::Source* OpenAlOutput::Find(SourceId id) {
  auto it = sources_.find(id);
  return it == sources_.end() ? nullptr : &it->second;
}

const OpenAlOutput::Source* OpenAlOutput::Find(SourceId id) const {
  auto it = sources_.find(id);
  return it == sources_.end() ? nullptr : &it->second;
}

void OpenAlOutput::CreateSource(SourceId id) {
  Source source;
  alGenSources(1, &source.main);
  alSourcei(source.main, AL_SOURCE_RELATIVE, AL_TRUE);  // the game's sounds are not placed in space
  sources_[id] = source;
}

void OpenAlOutput::DestroySource(SourceId id) {
  Source* source = Find(id);
  if (!source) return;
  // Stopping first detaches the main buffer and ends the one-shots, so that their sources are
  // deleted and the buffers of expired clips can be freed below.
  Stop(id);
  DropFinishedOneShots(*source);
  alDeleteSources(1, &source->main);
  sources_.erase(id);
  FreeUnusedBuffers();
}

void OpenAlOutput::SetVolume(SourceId id, float volume) {
  Source* source = Find(id);
  if (!source) return;
  source->volume = std::max(0.0f, volume);
  ApplyGain(*source);
}

// Sets the gain of the main source and its one-shots from the stored volume and pitch: with volume
// 0.5, a one-shot scaled by 0.6 plays at 0.3. It must run after either value changes or a one-shot
// is added.
void OpenAlOutput::ApplyGain(const Source& source) {
  // A pitch of 0 (a frozen game's engine note) is silence; OpenAL itself takes no pitch of 0.
  float gain = source.pitch > 0 ? source.volume : 0.0f;
  alSourcef(source.main, AL_GAIN, gain);
  for (const OneShot& shot : source.oneShots) alSourcef(shot.source, AL_GAIN, gain * shot.volumeScale);
}

void OpenAlOutput::SetPitch(SourceId id, float pitch) {
  Source* source = Find(id);
  if (!source) return;
  source->pitch = std::clamp(pitch, 0.0f, 4.0f);
  // At pitch 0 OpenAL gets 0.01, so the source creeps on while ApplyGain mutes it; a later pitch
  // above 0 brings the sound back without a new Play.
  alSourcef(source->main, AL_PITCH, std::max(source->pitch, 0.01f));
  ApplyGain(*source);
}

void OpenAlOutput::SetLoop(SourceId id, bool loop) {
  if (Source* source = Find(id)) alSourcei(source->main, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenAlOutput::Play(SourceId id, const AudioClipPtr& clip, float fromSeconds) {
  Source* source = Find(id);
  if (!source) return;
  // OpenAL rejects a change of buffer on a playing or paused source, so it is stopped first.
  // One-shots play on.
  alSourceStop(source->main);
  ALuint buffer = BufferOf(clip);
  alSourcei(source->main, AL_BUFFER, static_cast<ALint>(buffer));
  // A clip without samples leaves the source stopped with no buffer attached.
  if (buffer == 0) return;
  alSourcef(source->main, AL_SEC_OFFSET, std::max(0.0f, fromSeconds));
  alSourcePlay(source->main);
}

void OpenAlOutput::Stop(SourceId id) {
  Source* source = Find(id);
  if (!source) return;
  alSourceStop(source->main);
  alSourcei(source->main, AL_BUFFER, 0);
  for (const OneShot& shot : source->oneShots) alSourceStop(shot.source);
  DropFinishedOneShots(*source);
}

void OpenAlOutput::Pause(SourceId id) {
  Source* source = Find(id);
  if (!source) return;
  alSourcePause(source->main);
  for (const OneShot& shot : source->oneShots) alSourcePause(shot.source);
}

void OpenAlOutput::UnPause(SourceId id) {
  Source* source = Find(id);
  if (!source) return;
  // Only paused sources are resumed, because alSourcePlay would restart a playing one from its
  // beginning and replay a stopped one.
  auto resume = [](ALuint s) {
    ALint state = 0;
    alGetSourcei(s, AL_SOURCE_STATE, &state);
    if (state == AL_PAUSED) alSourcePlay(s);
  };
  resume(source->main);
  for (const OneShot& shot : source->oneShots) resume(shot.source);
}

void OpenAlOutput::PlayOneShot(SourceId id, const AudioClipPtr& clip, float volumeScale) {
  Source* source = Find(id);
  if (!source) return;
  // Clearing out ended one-shots on each new one keeps their number near that of the sounds still
  // running; paused ones are kept.
  DropFinishedOneShots(*source);
  ALuint buffer = BufferOf(clip);
  if (buffer == 0) return;
  OneShot shot{0, volumeScale};
  alGenSources(1, &shot.source);
  alSourcei(shot.source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSourcei(shot.source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcef(shot.source, AL_PITCH, std::max(source->pitch, 0.01f));
  source->oneShots.push_back(shot);
  // The new one-shot is already in the list, so this sets its gain before it starts to sound.
  ApplyGain(*source);
  alSourcePlay(shot.source);
}

void OpenAlOutput::SetMasterVolume(float volume) { alListenerf(AL_GAIN, std::max(0.0f, volume)); }

ALint OpenAlOutput::State(SourceId id) const {
  const Source* source = Find(id);
  // An unknown id reads as stopped.
  ALint state = AL_STOPPED;
  if (source) alGetSourcei(source->main, AL_SOURCE_STATE, &state);
  return state;
}

size_t OpenAlOutput::oneShotCount(SourceId id) const {
  const Source* source = Find(id);
  return source ? source->oneShots.size() : 0;
}

// Buffers are keyed by the clip's address, which a later clip may reuse once the first is freed.
// The weak pointer tells the two apart: if it has expired, the stored samples belong to the old
// clip and are replaced.
ALuint OpenAlOutput::BufferOf(const AudioClipPtr& clip) {
  if (!clip || !clip->hasSamples()) return 0;
  auto it = buffers_.find(clip.get());
  if (it != buffers_.end() && !it->second.clip.expired()) return it->second.buffer;
  if (it != buffers_.end()) {  // a new clip where a freed one lived
    alDeleteBuffers(1, &it->second.buffer);
    buffers_.erase(it);
  }
  std::vector<int16_t> pcm(clip->samples().size());
  // Samples are clamped before scaling so that loud ones do not overflow 16 bits: 1.5 becomes
  // 32767, -1 becomes -32767 and 0.5 becomes 16383.
  std::transform(clip->samples().begin(), clip->samples().end(), pcm.begin(),
                 [](float s) { return static_cast<int16_t>(std::clamp(s, -1.0f, 1.0f) * 32767.0f); });
  Buffer entry{clip, 0};
  alGenBuffers(1, &entry.buffer);
  // OpenAL copies the samples, so pcm may go when the function returns.
  alBufferData(entry.buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(int16_t)),
               clip->sampleRate());
  buffers_[clip.get()] = entry;
  return entry.buffer;
}

// The predicate deletes the OpenAL source of each one-shot it reports as finished, so the list and
// OpenAL stay in step. Playing and paused ones stay.
void OpenAlOutput::DropFinishedOneShots(Source& source) {
  auto finished = [](const OneShot& shot) {
    ALint state = 0;
    alGetSourcei(shot.source, AL_SOURCE_STATE, &state);
    if (state != AL_STOPPED) return false;
    alDeleteSources(1, &shot.source);
    return true;
  };
  source.oneShots.erase(std::remove_if(source.oneShots.begin(), source.oneShots.end(), finished),
                        source.oneShots.end());
}

// Frees the buffers of clips that nobody owns any more; the weak pointers here do not keep a clip
// alive.
void OpenAlOutput::FreeUnusedBuffers() {
  for (auto it = buffers_.begin(); it != buffers_.end();) {
    if (it->second.clip.expired()) {
      alDeleteBuffers(1, &it->second.buffer);
      it = buffers_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
