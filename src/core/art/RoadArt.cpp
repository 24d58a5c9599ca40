#include "RoadArt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

using engine::Color;
using engine::MeshBuilder;
using engine::Vec3;

namespace {

constexpr float kLaneLine = 3.6f;
constexpr float kEdgeLine = 7.4f;
constexpr float kGroundHalfWidth = 260;
constexpr int kGlassSlot = 1;

// A fixed sequence of numbers in 0..1 so every tile of a scenery is dressed the same way.
float Scatter(int index, int salt) {
  uint32_t h = static_cast<uint32_t>(index) * 2654435761u ^ static_cast<uint32_t>(salt) * 40503u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return (h & 0xffff) / 65535.0f;
}

// The street lamps light per vertex: what they reach is cut into cells of this size so their pools, some 30 m
// across on the ground, keep their shape (finer cells look the same and cost a software rasteriser milliseconds
// a frame in small triangles), the road and the ground beside it more finely than walls.
constexpr float kSurfaceCell = 5;
constexpr float kWallCell = 8;
// Walls are cut into cells only as high as the lamps' light shows on them.
constexpr float kLitWallHeight = 24;
// How near a tile's guard rail posts are drawn.
constexpr float kPostReach = 40;
// The height of the lamps' glass and of their light, a little below it.
constexpr float kLampHead = 7.85f;
constexpr float kLampLight = kLampHead - 0.5f;
// How far from the road's middle the lamps' light reaches the ground.
constexpr float kLitGroundHalfWidth = 32;

// A tile's meshes with the places of its lamp heads (lit by point lights at night).
struct TileArt {
  MeshBuilder road;      // asphalt, markings, verges and the ground as far as the lamps reach
  MeshBuilder ground;    // the ground under the road and beyond the lamps' reach: a few large faces
  MeshBuilder dressing;  // everything standing beside the road
  std::vector<Vec3> lampHeads;
};

// Top layers first: what is drawn first hides the layers under it from the depth test. besideCell: the cells of
// the verges and the ground the lamps reach (0 where something covers them).
void AddRoad(TileArt& tile, Color asphalt, Color paint, Color verge, Color ground, float besideCell = kSurfaceCell) {
  MeshBuilder& b = tile.road;
  float len = RoadArt::kTileLength, mid = len / 2;
  b.SetCellSize(kSurfaceCell).SetColor(paint);
  for (float side : {-1.0f, 1.0f}) b.FlatQuad({side * kEdgeLine, 0.01f, mid}, 0.18f, len);
  b.FlatQuad({-0.12f, 0.01f, mid}, 0.12f, len);
  b.FlatQuad({0.12f, 0.01f, mid}, 0.12f, len);
  for (float z = 2; z < len; z += 12) {
    for (float side : {-1.0f, 1.0f}) b.FlatQuad({side * kLaneLine, 0.01f, z + 2.5f}, 0.15f, 5);
  }
  b.SetColor(asphalt).FlatQuad({0, 0, mid}, RoadArt::kRoadHalfWidth * 2, len);
  float vergeOut = RoadArt::kRoadHalfWidth + 3;
  b.SetCellSize(besideCell).SetColor(verge).FlatQuad({-(RoadArt::kRoadHalfWidth + 1.5f), -0.02f, mid}, 3, len);
  b.FlatQuad({RoadArt::kRoadHalfWidth + 1.5f, -0.02f, mid}, 3, len);
  b.SetColor(ground);
  float litWidth = kLitGroundHalfWidth - vergeOut, farWidth = kGroundHalfWidth - kLitGroundHalfWidth;
  for (float side : {-1.0f, 1.0f}) b.FlatQuad({side * (vergeOut + litWidth / 2), -0.05f, mid}, litWidth, len);
  b.SetCellSize(0);
  // Apart, so that the lamps' reach and the headlight's are judged by the road's own small bounds.
  tile.ground.SetColor(ground).FlatQuad({0, -0.05f, mid}, vergeOut * 2, len);
  for (float side : {-1.0f, 1.0f}) {
    tile.ground.FlatQuad({side * (kLitGroundHalfWidth + farWidth / 2), -0.05f, mid}, farWidth, len);
  }
}

void AddLampPost(TileArt& tile, float x, float z) {
  MeshBuilder& b = tile.dressing;
  float inward = x > 0 ? -1.0f : 1.0f;
  b.SetColor({0.35f, 0.36f, 0.38f}).SetCellSize(kWallCell);
  b.Cylinder({x, 4, z}, 0.12f, 8, engine::Axis::Y, 6);
  b.SetCellSize(0);
  b.Box({x + inward * 1.0f, 8, z}, {2.2f, 0.15f, 0.25f});
  b.SetSlot(kGlassSlot).SetColor(Color::White()).SetEmission(1);
  b.Box({x + inward * 1.9f, kLampHead, z}, {0.7f, 0.15f, 0.35f});
  b.SetSlot(0).SetEmission(0);
  tile.lampHeads.push_back({x + inward * 1.9f, kLampHead, z});
}

void AddTree(MeshBuilder& b, float x, float z, float size) {
  b.SetColor({0.40f, 0.28f, 0.18f}).Cylinder({x, 1.2f * size, z}, 0.25f * size, 2.4f * size, engine::Axis::Y, 6);
  b.SetColor({0.22f, 0.48f, 0.20f}).Sphere({x, 3.6f * size, z}, 1.8f * size, 7);
}

void AddPine(MeshBuilder& b, float x, float z, float size) {
  b.SetColor({0.35f, 0.25f, 0.18f}).Cylinder({x, 0.6f * size, z}, 0.2f * size, 1.2f * size, engine::Axis::Y, 5);
  b.SetColor({0.12f, 0.30f, 0.20f}).Cone({x, 1.0f * size, z}, 1.8f * size, 3.2f * size, 7);
  b.SetColor({0.92f, 0.95f, 0.98f}).Cone({x, 3.0f * size, z}, 1.0f * size, 2.2f * size, 7);
}

void AddCactus(MeshBuilder& b, float x, float z, float size) {
  b.SetColor({0.30f, 0.52f, 0.28f});
  b.Cylinder({x, 1.6f * size, z}, 0.3f * size, 3.2f * size, engine::Axis::Y, 6);
  b.Cylinder({x - 0.6f * size, 1.9f * size, z}, 0.18f * size, 1.0f * size, engine::Axis::Y, 5);
  b.Box({x - 0.35f * size, 1.45f * size, z}, {0.6f * size, 0.25f * size, 0.25f * size});
  b.Cylinder({x + 0.6f * size, 2.3f * size, z}, 0.18f * size, 1.0f * size, engine::Axis::Y, 5);
  b.Box({x + 0.35f * size, 1.85f * size, z}, {0.6f * size, 0.25f * size, 0.25f * size});
}

void AddGuardRails(MeshBuilder& b) {
  for (float side : {-1.0f, 1.0f}) {
    float x = side * (RoadArt::kRoadHalfWidth + 0.6f);
    b.SetCellSize(kSurfaceCell).SetColor({0.72f, 0.74f, 0.76f});
    b.Box({x, 0.7f, RoadArt::kTileLength / 2}, {0.08f, 0.3f, RoadArt::kTileLength});
    // The posts are a pixel wide from half a tile away: farther tiles leave them out.
    b.SetCellSize(0).SetColor({0.45f, 0.46f, 0.48f}).SetDetailReach(kPostReach);
    for (float z = 2; z < RoadArt::kTileLength; z += 4) b.Box({x + side * 0.1f, 0.4f, z}, {0.12f, 0.8f, 0.12f});
    b.SetDetailReach(0);
  }
}

void DressHighway(TileArt& tile) {
  MeshBuilder& b = tile.dressing;
  AddRoad(tile, {0.30f, 0.31f, 0.33f}, {0.95f, 0.95f, 0.92f}, {0.55f, 0.52f, 0.45f}, {0.34f, 0.55f, 0.26f});
  AddGuardRails(b);
  for (int i = 0; i < 10; ++i) {
    float side = i % 2 ? 1.0f : -1.0f;
    AddTree(b, side * (14 + Scatter(i, 1) * 40), Scatter(i, 2) * RoadArt::kTileLength, 0.8f + Scatter(i, 3) * 0.6f);
  }
  AddLampPost(tile, -(RoadArt::kRoadHalfWidth + 1.2f), 10);
  AddLampPost(tile, RoadArt::kRoadHalfWidth + 1.2f, 50);
}

void DressDesert(TileArt& tile) {
  MeshBuilder& b = tile.dressing;
  AddRoad(tile, {0.40f, 0.37f, 0.34f}, {0.96f, 0.90f, 0.70f}, {0.80f, 0.66f, 0.46f}, {0.86f, 0.72f, 0.50f});
  for (int i = 0; i < 8; ++i) {
    float side = i % 2 ? 1.0f : -1.0f;
    AddCactus(b, side * (12 + Scatter(i, 4) * 30), Scatter(i, 5) * RoadArt::kTileLength, 0.8f + Scatter(i, 6) * 0.5f);
  }
  b.SetColor({0.62f, 0.45f, 0.32f});
  for (int i = 0; i < 6; ++i) {
    float side = i % 2 ? -1.0f : 1.0f;
    float s = 0.6f + Scatter(i, 7) * 1.8f;
    b.Box({side * (11 + Scatter(i, 8) * 60), s * 0.4f, Scatter(i, 9) * RoadArt::kTileLength}, {s * 1.6f, s * 0.8f, s * 1.2f});
  }
  // Mesas far out, cut off by the haze.
  b.SetColor({0.70f, 0.44f, 0.30f});
  b.Block({{-150, 0, 20}, {60, 30}, {44, 22}, 26, 0});
  b.Block({{170, 0, 60}, {70, 28}, {50, 20}, 34, 0});
  AddLampPost(tile, RoadArt::kRoadHalfWidth + 1.2f, 30);
}

// A lit window: one pane facing the road just in front of the wall (a box's other faces would be
// hidden in the wall or too thin to see, yet cost their vertices on every tile).
void AddWindow(MeshBuilder& b, const Vec3& center, float facing) {
  Vec3 pane[4] = {center + Vec3{0, -0.8f, -1}, center + Vec3{0, 0.8f, -1}, center + Vec3{0, 0.8f, 1},
                  center + Vec3{0, -0.8f, 1}};
  b.Face(pane, 4, {facing, 0, 0});
}

void DressCity(TileArt& tile) {
  MeshBuilder& b = tile.dressing;
  // The pavements and the buildings cover the verges and the ground.
  AddRoad(tile, {0.24f, 0.24f, 0.26f}, {0.95f, 0.95f, 0.95f}, {0.62f, 0.62f, 0.60f}, {0.42f, 0.42f, 0.42f}, 0);
  // Faces turned away from the lamps (the backs and bottoms of pavements and buildings, the tops of the walls' lit
  // parts) are not cut.
  b.SetCellSize(kSurfaceCell).SetCellLine({0, kLampLight, 0}, {0, 0, 1});
  for (float side : {-1.0f, 1.0f}) {
    b.SetColor({0.66f, 0.65f, 0.62f}).Box({side * (RoadArt::kRoadHalfWidth + 2.5f), 0.1f, RoadArt::kTileLength / 2},
                                          {5, 0.2f, RoadArt::kTileLength});
  }
  const Color walls[] = {{0.55f, 0.50f, 0.46f}, {0.42f, 0.46f, 0.52f}, {0.62f, 0.58f, 0.50f}, {0.36f, 0.36f, 0.40f}};
  for (int i = 0; i < 8; ++i) {
    float side = i < 4 ? -1.0f : 1.0f;
    float z = (i % 4) * 20.0f + 10;
    float height = 14 + Scatter(i, 10) * 40;
    float depth = 16 + Scatter(i, 11) * 10;
    float x = side * (RoadArt::kRoadHalfWidth + 5 + depth / 2);
    // The windows before the wall behind them, which the depth test then skips there.
    b.SetCellSize(0).SetSlot(kGlassSlot).SetEmission(1).SetColor(Color::White());
    float face = x - side * (depth / 2 + 0.1f);
    for (float y = 3; y < height - 2; y += 3.5f) {
      for (float wz = z - 7; wz <= z + 7; wz += 3.5f) {
        if (Scatter(static_cast<int>(y * 7 + wz * 13) + i, 12) < 0.35f) continue;  // some windows dark
        AddWindow(b, {face, y, wz}, -side);
      }
    }
    b.SetSlot(0).SetEmission(0);
    float lit = std::min(height, kLitWallHeight);
    b.SetCellSize(kWallCell).SetColor(walls[i % 4]).Box({x, lit / 2, z}, {depth, lit, 18});
    // Above, uncut: where the two meet, the top of the cut part fills any gap at the seam.
    b.SetCellSize(0);
    if (height > lit) b.Box({x, (lit + height) / 2, z}, {depth, height - lit, 18});
  }
  b.ClearCellLine();
  for (float z : {0.0f, 40.0f}) {
    AddLampPost(tile, -(RoadArt::kRoadHalfWidth + 1.0f), z + 20);
    AddLampPost(tile, RoadArt::kRoadHalfWidth + 1.0f, z);
  }
}

void DressWinter(TileArt& tile) {
  MeshBuilder& b = tile.dressing;
  AddRoad(tile, {0.34f, 0.35f, 0.38f}, {0.96f, 0.96f, 0.96f}, {0.86f, 0.88f, 0.92f}, {0.92f, 0.94f, 0.97f});
  b.SetColor({0.95f, 0.96f, 0.99f}).SetCellSize(kSurfaceCell);
  for (float side : {-1.0f, 1.0f}) {
    b.Block({{side * (RoadArt::kRoadHalfWidth + 1.4f), 0, RoadArt::kTileLength / 2}, {2.2f, RoadArt::kTileLength},
             {1.0f, RoadArt::kTileLength}, 0.7f, 0});
  }
  b.SetCellSize(0);
  for (int i = 0; i < 14; ++i) {
    float side = i % 2 ? 1.0f : -1.0f;
    AddPine(b, side * (12 + Scatter(i, 13) * 50), Scatter(i, 14) * RoadArt::kTileLength, 1.0f + Scatter(i, 15) * 0.8f);
  }
  AddLampPost(tile, -(RoadArt::kRoadHalfWidth + 1.2f), 20);
  AddLampPost(tile, RoadArt::kRoadHalfWidth + 1.2f, 60);
}

struct BuiltTile {
  std::shared_ptr<const engine::Mesh> road;
  std::shared_ptr<const engine::Mesh> ground;
  std::shared_ptr<const engine::Mesh> dressing;
  std::vector<Vec3> lampHeads;
};

BuiltTile MakeTile(void (*dress)(TileArt&)) {
  TileArt tile;
  dress(tile);
  return {tile.road.Build(), tile.ground.Build(), tile.dressing.Build(), tile.lampHeads};
}

const BuiltTile& TileOf(Scenery scenery) {
  static const BuiltTile tiles[] = {MakeTile(DressHighway), MakeTile(DressDesert), MakeTile(DressCity),
                                    MakeTile(DressWinter)};
  return tiles[static_cast<int>(scenery)];
}

}  // namespace

engine::Model RoadArt::Tile(const RaceLook& look) { return {TileOf(look.scenery()).road, {{"Ground", Color::White()}}}; }

engine::Model RoadArt::Dressing(const RaceLook& look) {
  return {TileOf(look.scenery()).dressing, {{"Dressing", Color::White()}, {"Glow", look.glowColor()}}};
}

void RoadArt::BuildRoadPart(engine::GameObject* part, const RaceLook& look, float length) {
  int count = std::max(1, static_cast<int>(std::lround(length / kTileLength)));
  float stretch = length / (count * kTileLength);
  engine::Model road = Tile(look), dressing = Dressing(look);
  engine::Model ground{TileOf(look.scenery()).ground, road.materials};
  const std::vector<Vec3> noLamps;
  const std::vector<Vec3>& heads = look.lampsLit() ? TileOf(look.scenery()).lampHeads : noLamps;
  for (int i = 0; i < count; ++i) {
    auto* tile = engine::GameObject::Create("Road" + std::to_string(i), part);
    tile->transform().localPosition = {0, 0, i * kTileLength * stretch};
    tile->transform().localScale = {1, 1, stretch};
    tile->AddComponent<engine::MeshRenderer>(road);
    engine::GameObject::Create("Ground", tile)->AddComponent<engine::MeshRenderer>(ground);
    auto* beside = engine::GameObject::Create("Dressing", tile);
    beside->AddComponent<engine::MeshRenderer>(dressing);
    for (const Vec3& head : heads) {
      auto* lamp = engine::GameObject::Create("Lamp", beside);
      lamp->transform().localPosition = {head.x, kLampLight, head.z};
      auto* light = lamp->AddComponent<engine::Light>();
      light->type = engine::LightType::Point;
      light->color = {1.0f, 0.80f, 0.50f};
      light->intensity = 10;
      light->range = 22;
      light->renderMode = engine::LightRenderMode::PerVertex;  // over road surfaces cut into cells
    }
  }
}

engine::Model RoadArt::FinishLine() {
  static const std::shared_ptr<const engine::Mesh> mesh = [] {
    MeshBuilder b;
    for (int row = 0; row < 2; ++row) {
      for (int i = 0; i < 16; ++i) {
        b.SetColor((i + row) % 2 ? Color::Black() : Color::White());
        b.FlatQuad({-kRoadHalfWidth + 0.5f + i, 0.02f, row * 1.0f + 0.5f}, 1, 1);
      }
    }
    b.SetColor({0.85f, 0.12f, 0.10f}).SetSlot(0);
    for (float side : {-1.0f, 1.0f}) b.Box({side * (kRoadHalfWidth + 0.8f), 3.5f, 1}, {0.6f, 7, 0.6f});
    b.Box({0, 7.2f, 1}, {kRoadHalfWidth * 2 + 2.2f, 1.4f, 0.5f});
    b.SetColor(Color::White()).SetEmission(0.6f);
    b.Box({0, 7.2f, 0.7f}, {6, 0.8f, 0.1f});
    return b.Build();
  }();
  return {mesh, {{"Finish", Color::White()}}};
}

engine::Model RoadArt::Fence() {
  static const std::shared_ptr<const engine::Mesh> mesh = [] {
    MeshBuilder b;
    b.SetColor({0.85f, 0.85f, 0.88f});
    b.Box({0, 0.5f, 0}, {0.12f, 1.0f, 0.12f});
    b.SetColor(Color::White()).SetSlot(0);
    b.Box({0, 0.75f, kFenceWidth / 2}, {0.08f, 0.35f, kFenceWidth});
    b.SetColor({0.1f, 0.1f, 0.1f});
    b.Box({0, 0.35f, kFenceWidth / 2}, {0.08f, 0.2f, kFenceWidth});
    return b.Build();
  }();
  return {mesh, {{"Fence", {0.9f, 0.15f, 0.12f}}}};
}

engine::Model RoadArt::Shadow() {
  static const std::shared_ptr<const engine::Mesh> mesh = [] {
    MeshBuilder b;
    b.SetColor(Color::White());
    b.FlatQuad({0, 0.03f, 0}, 1, 1);
    return b.Build();
  }();
  return {mesh, {{"Shadow", {0.13f, 0.13f, 0.14f}}}};
}
