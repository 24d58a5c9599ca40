#pragma once
#include "engine/core/Component.h"

// Sits on the object carrying the audio listener, which can be moved under whatever should hear.
class AudioListenerTarget : public engine::ComponentOf<AudioListenerTarget> {
 public:
  static AudioListenerTarget* Instance() { return instance_.Get(); }

  // Moves the listener under target, at its origin. Throws when there is no listener target.
  static void LookTarget(engine::Transform& target);

  void Awake() override;
  void OnDestroy() override;

 private:
  static inline engine::Ref<AudioListenerTarget> instance_;
};
