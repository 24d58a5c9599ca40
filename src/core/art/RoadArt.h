#pragma once
#include "RaceLook.h"
#include "engine/render/Model.h"

namespace engine {
class GameObject;
}

// The road and what stands beside it: road tiles with lane markings and roadside dressing per
// scenery, the finish line and the time-trial fence. Meshes are made once and shared, so every
// copy draws in one batch.
class RoadArt {
 public:
  // A road part is laid as tiles of about this length along +z.
  static constexpr float kTileLength = 80;
  static constexpr float kRoadHalfWidth = 8;
  static constexpr float kFenceWidth = 3.1f;

  // The road surface of one tile from z = 0 to kTileLength: asphalt, markings, verges and the ground
  // beside them as far as the lamps reach.
  static engine::Model Tile(const RaceLook& look);
  // What stands beside the road on one tile. Slot 1 is the glass of lamps and windows (the
  // look's glow colour).
  static engine::Model Dressing(const RaceLook& look);
  // Fills part (a new road part, or a template of one) with tiles "Road0", "Road1"... from z = 0
  // to length, each with its "Ground" child (the rest of the ground), its "Dressing" child and a
  // point light at each lamp when the lamps burn.
  static void BuildRoadPart(engine::GameObject* part, const RaceLook& look, float length);
  // A gantry across the road with a chequered line on the asphalt at z = 0.
  static engine::Model FinishLine();
  // One fence panel kFenceWidth wide along z, standing on the road edge.
  static engine::Model Fence();
  // A dark patch one unit square just above the asphalt, scaled under a vehicle as its shadow.
  static engine::Model Shadow();
};
