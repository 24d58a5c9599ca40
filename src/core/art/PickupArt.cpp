/*
 * Builds the pick-up meshes from boxes, cylinders, cones and blocks, with colour and glow set on a
 * local MeshBuilder. The builder's settings carry over from one shape to the next, so the order of
 * calls decides how each shape looks. Finish then wraps the mesh in a single-slot model. Letter
 * tiles take their shape from a glyph table that Glyph searches. Nothing is cached here: each call
 * builds a new mesh.
 */
#include "core/art/PickupArt.h"

#include <array>

#include "engine/render/MeshBuilder.h"

using engine::Color;
using engine::MeshBuilder;
using engine::Vec3;

namespace {

struct LetterGlyph {
  char letter;
  // Every entry needs kGlyphHeight rows of kGlyphWidth characters, because LetterTile indexes them
  // without checking lengths. A left-out row would be a null pointer.
  std::array<const char*, PickupArt::kGlyphHeight> rows;
};

// Lower-case letters on a 5 x 7 grid; the letters words are spelt with.
constexpr LetterGlyph kGlyphs[] = {
    {'a', {".....", ".....", ".###.", "....#", ".####", "#...#", ".####"}},
    {'b', {"#....", "#....", "####.", "#...#", "#...#", "#...#", "####."}},
    {'c', {".....", ".....", ".####", "#....", "#....", "#....", ".####"}},
    {'d', {"....#", "....#", ".####", "#...#", "#...#", "#...#", ".####"}},
    {'e', {".....", ".....", ".###.", "#...#", "#####", "#....", ".####"}},
    {'f', {"..##.", ".#...", "####.", ".#...", ".#...", ".#...", ".#..."}},
    {'h', {"#....", "#....", "####.", "#...#", "#...#", "#...#", "#...#"}},
    {'i', {"..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###."}},
    {'l', {".##..", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'m', {".....", ".....", "##.#.", "#.#.#", "#.#.#", "#.#.#", "#.#.#"}},
    {'n', {".....", ".....", "####.", "#...#", "#...#", "#...#", "#...#"}},
    {'o', {".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###."}},
    {'p', {".....", "####.", "#...#", "#...#", "####.", "#....", "#...."}},
    {'r', {".....", ".....", "#.##.", "##...", "#....", "#....", "#...."}},
    {'s', {".....", ".....", ".####", "#....", ".###.", "....#", "####."}},
    {'t', {".#...", ".#...", "####.", ".#...", ".#...", ".#..#", "..##."}},
    {'u', {".....", ".....", "#...#", "#...#", "#...#", "#..##", ".##.#"}},
    {'v', {".....", ".....", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'w', {".....", ".....", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    {'y', {".....", "#...#", "#...#", ".####", "....#", "....#", ".###."}},
};

const Color kGold{1.0f, 0.78f, 0.15f};

engine::Model Finish(const MeshBuilder& builder) { return {builder.Build(), {{"Pickup", Color::White()}}}; }

}  // namespace

engine::Model PickupArt::Coin() {
  MeshBuilder b;
  b.SetColor(kGold).SetEmission(0.3f).Cylinder({0, 1.2f, 0}, 0.8f, 0.15f, engine::Axis::Z, 16);
  // The inner disc is 0.2 thick against the rim's 0.15, so it stands 0.025 proud on both faces. It
  // keeps the emission set for the rim.
  b.SetColor({0.85f, 0.6f, 0.1f}).Cylinder({0, 1.2f, 0}, 0.55f, 0.2f, engine::Axis::Z, 16);
  return Finish(b);
}

engine::Model PickupArt::Gem() {
  MeshBuilder b;
  b.SetColor({0.2f, 0.85f, 0.95f}).SetEmission(0.4f);
  b.Cone({0, 1.2f, 0}, 0.7f, 0.6f, 6);
  // Turned half over about x, the second cone points down from the shared base at y = 1.2. It is
  // placed by the transform and so built at the origin; shapes added later would be flipped too.
  b.SetTransform(engine::Mat4::TRS({0, 1.2f, 0}, engine::Quat::Euler(180, 0, 0), {1, 1, 1}));
  b.Cone({0, 0, 0}, 0.7f, 0.9f, 6);
  return Finish(b);
}

engine::Model PickupArt::Shield() {
  MeshBuilder b;
  b.SetColor({0.2f, 0.45f, 0.95f}).SetEmission(0.3f);
  // The negative height makes the block taper downwards, from 1.4 wide to 0.3.
  b.Block({{0, 0.8f, 0}, {1.4f, 0.2f}, {0.3f, 0.2f}, -0.7f, 0});
  b.Box({0, 1.5f, 0}, {1.4f, 1.0f, 0.2f});
  b.SetColor(Color::White()).Box({0, 1.4f, 0}, {0.2f, 1.2f, 0.3f});
  return Finish(b);
}

engine::Model PickupArt::Magnet() {
  MeshBuilder b;
  b.SetColor({0.9f, 0.15f, 0.15f}).SetEmission(0.3f);
  b.Box({0, 0.7f, 0}, {1.4f, 0.35f, 0.35f});
  for (float side : {-1.0f, 1.0f}) {
    // The red is set again on each pass, since the tip below leaves the builder on its pale
    // colour.
    b.SetColor({0.9f, 0.15f, 0.15f}).Box({side * 0.55f, 1.3f, 0}, {0.35f, 0.9f, 0.35f});
    b.SetColor({0.85f, 0.85f, 0.9f}).Box({side * 0.55f, 1.9f, 0}, {0.35f, 0.3f, 0.35f});
  }
  return Finish(b);
}

const char* const* PickupArt::Glyph(char letter) {
  for (const LetterGlyph& glyph : kGlyphs) {
    // The rows live in a constant table, so the pointer stays valid for the whole run.
    if (glyph.letter == letter) return glyph.rows.data();
  }
  return nullptr;
}

engine::Model PickupArt::LetterTile(char letter) {
  MeshBuilder b;
  b.SetColor({0.95f, 0.55f, 0.1f}).SetEmission(0.2f).Box({0, 1.2f, 0}, {1.5f, 1.8f, 0.2f});
  const char* const* rows = Glyph(letter);
  // The tile is already in the builder, so a letter without a glyph, such as 'g' or 'A', gives it
  // blank.
  if (!rows) return Finish(b);
  constexpr float kCell = 0.22f;
  b.SetColor(Color::White()).SetEmission(0.6f);
  for (int row = 0; row < kGlyphHeight; ++row) {
    for (int column = 0; column < kGlyphWidth; ++column) {
      if (rows[row][column] != '#') continue;
      // Column 2 and row 3 are the middle of the grid and land on the tile's centre. Row 0 gives y
      // = 1.2 + 3 * 0.22 = 1.86.
      float x = (static_cast<float>(column) - 2) * kCell;
      float y = 1.2f + (3 - static_cast<float>(row)) * kCell;
      // Cells are 0.3 deep and the tile 0.2, so they come out 0.05 on both sides.
      b.Box({x, y, 0}, {kCell, kCell, 0.3f});
    }
  }
  return Finish(b);
}
