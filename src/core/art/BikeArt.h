#pragma once
#include "engine/render/Model.h"

namespace engine {
class GameObject;
}

// The player's motorbike and its rider, nose along +z, wheels on y = 0.
class BikeArt {
 public:
  // Slot 0 "ShinyColor" takes the paint; then "Frame", "Tyre" and the lamp glass "Lamp".
  static engine::Model Bike();
  // The rider without hands: "Suit", "Helmet", "Visor".
  static engine::Model Rider();
  // One gloved hand: "Glove".
  static engine::Model Glove();
  // The headlight's pool of light on the road ahead, in the bike's frame: "Pool".
  static engine::Model HeadLightPool();

  // Builds a ridden bike under parent: "Body", "Rider", "Gloves" (whose children "GloveL" and
  // "GloveR" each draw through their first child "Hand") and a spot light "HeadLight" at the
  // front lamp, with the pool it throws on the road ahead ("Pool", shown with the light). The light
  // works per vertex over the road's cells; the pool gives it its shape. Returns the bike's root
  // object "Bike".
  static engine::GameObject* Build(engine::GameObject* parent);
  // The two gloved hands on the handlebar under parent: "Gloves" with "GloveL" and "GloveR",
  // each drawing through its first child "Hand".
  static engine::GameObject* BuildGloves(engine::GameObject* parent);
};
