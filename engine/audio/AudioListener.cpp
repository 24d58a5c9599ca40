/*
 * Passes the volume through to the current AudioSystem; the listener stores none itself.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

float AudioListener::volume() { return AudioSystem::Current().masterVolume(); }

void AudioListener::SetVolume(float volume) { AudioSystem::Current().SetMasterVolume(volume); }

}  // namespace engine
