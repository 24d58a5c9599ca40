/*
 * Passes a volume to this object's audio source, if any.
 */
#include "core/pool/SoundCtr.h"

#include "engine/audio/AudioSource.h"

void SoundCtr::SetVolume(float volume) {
  if (auto* source = GetComponent<engine::AudioSource>()) source->SetVolume(volume);
}
