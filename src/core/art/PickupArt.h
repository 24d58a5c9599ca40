#pragma once
#include "engine/render/Model.h"

// The endless pick-ups, standing on y = 0 and about a lane wide: a gold coin, a gem, a shield, a
// magnet and letter tiles. Each draws through one slot "Pickup".
class PickupArt {
 public:
  static engine::Model Coin();
  static engine::Model Gem();
  static engine::Model Shield();
  static engine::Model Magnet();
  // A tile with the lower-case glyph of letter on both faces; a blank tile for a letter it has no
  // glyph for.
  static engine::Model LetterTile(char letter);
  // The glyph rows (top first, '#' drawn) of a lower-case letter; empty when there is none.
  static const char* const* Glyph(char letter);

  static constexpr int kGlyphWidth = 5;
  static constexpr int kGlyphHeight = 7;
};
