#pragma once
#include <vector>

#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Image.h"

namespace engine {

// Confetti and sparkles on a canvas: an emitter (see ParticleEmitter) whose particles are drawn as pieces of
// this image, its sprite at each particle's place, size and colour (the image's colour tints them all). The
// emitter sits at the rectangle's centre with its +z (the cone's axis) pointing up the rectangle and its x
// to the right; its y, into the screen, is dropped. Positions, sizes, speeds and gravity are in units of the
// rectangle. It runs on real time, so it plays on over a paused game; it draws from its own seeded random
// source, so each play looks the same. Hiding it stops it and clears its particles.
class UiParticleSystem : public ComponentOf<UiParticleSystem, Image> {
 public:
  UiParticleSystem() { raycastTarget = false; }

  ParticleEmitter emitter;
  float aspect = 1;  // a piece's length along its path over its width

  // Starts afresh: clears what is alive and emits from the start.
  void Play();
  // Stops emitting; the particles alive live out their lives.
  void Stop() { emitter.Stop(); }
  void Clear() { emitter.Clear(); }
  bool isPlaying() const { return emitter.isPlaying(); }

  void Update() override;
  void OnDisable() override;
  void AppendDrawItems(const UiDrawItem& whole, std::vector<UiDrawItem>& out) const override;
};

}  // namespace engine
