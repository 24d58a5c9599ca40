#pragma once
#include "core/pool/StaticInstance.h"

// Sits on the object carrying the audio listener, which can be moved under whatever should hear.
// The first one made is the Instance and survives scene loads; later ones stay where they are.
class AudioListenerTarget : public Orvane::StaticInstance<AudioListenerTarget> {
 public:
  // Moves the listener under target, at its origin. Throws when there is no listener target.
  static void LookTarget(engine::Transform& target);

  void Awake() override;
};
