/*
 * Keeps a single listener object across scenes and hangs it under whichever object should hear.
 * Awake has to run before LookTarget, which needs the Instance.
 */
#include "core/audio/AudioListenerTarget.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

void AudioListenerTarget::LookTarget(engine::Transform& target) {
  AudioListenerTarget* listener = Instance();
  if (!listener) throw std::runtime_error("Could not find the AudioListenerTarget prefab");
  listener->gameObject()->SetParent(target.gameObject(), false);
  listener->transform().localPosition = engine::Vec3{0, 0, 0};
}

void AudioListenerTarget::Awake() {
  // Returning before the base Awake leaves the first Instance in place.
  if (Instance()) return;
  StaticInstance::Awake();
  engine::Engine::Current().scenes().DontDestroyOnLoad(gameObject());
}
