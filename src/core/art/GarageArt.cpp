#include "GarageArt.h"

#include "engine/render/MeshBuilder.h"

using engine::Color;

engine::Model GarageArt::Showroom() {
  engine::MeshBuilder b;
  // The spot lights light per vertex. Their pools show on the stand, cut into metre cells; on the dark floor they
  // are too faint to see, and its cells would cost a software rasteriser milliseconds a frame in small triangles.
  // Top layers first: the depth test then skips the floor under the stand.
  b.SetCellSize(1.0f);
  b.SetSlot(1).SetColor(Color::White());
  b.Cylinder({0, 0.06f, 0}, 1.9f, 0.12f, engine::Axis::Y, 40);  // stand
  b.SetSlot(2).SetColor(Color::White());
  b.Cylinder({0, 0.05f, 0}, 2.0f, 0.06f, engine::Axis::Y, 40);  // lit rim around it
  b.SetCellSize(0);
  b.SetSlot(0).SetColor(Color::White());
  b.Cylinder({0, -0.05f, 0}, 14, 0.1f, engine::Axis::Y, 48);  // floor
  return {b.Build(),
          {{"Floor", {0.07f, 0.08f, 0.1f}}, {"Stand", {0.22f, 0.24f, 0.28f}}, {"Rim", {0.95f, 0.72f, 0.05f}}}};
}

engine::Atmosphere GarageArt::Room() {
  engine::Atmosphere room;
  room.skyColor = {0.05f, 0.06f, 0.09f};
  room.horizonColor = {0.12f, 0.14f, 0.19f};
  room.ambientLight = {0.35f, 0.36f, 0.42f};
  // No fog: the floor ends fourteen metres out, where fog would barely have begun to tint its dark colour.
  room.fog = false;
  return room;
}
