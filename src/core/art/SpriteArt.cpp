/*
 * Fills the engine's two sprite tables and paints the colour wheel. Register gives SpriteShapes
 * the shape of each known name and SpriteLibrary its native size, then adds keywords for other
 * names, and last stores the wheel as a finished picture. ColorWheel works pixel by pixel, turning
 * angle into hue and distance from the centre into saturation.
 */
#include "SpriteArt.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/SpriteShapes.h"
#include "engine/ui/SpriteLibrary.h"

using engine::SpriteShape;
using engine::SpriteStyle;

void SpriteArt::Register(engine::Engine& engine) {
  struct Named {
    const char* name;
    SpriteStyle style;
    engine::Vec2 size;
  };
  // The number after Arrow is its direction in quarter turns counter-clockwise from right: 0
  // right, 1 up, 2 left, 3 down.
  const Named named[] = {
      {"Panel", {SpriteShape::RoundedRect}, {400, 300}},  {"Button", {SpriteShape::RoundedRect}, {300, 100}},
      {"Circle", {SpriteShape::Circle}, {64, 64}},        {"Coin", {SpriteShape::Coin}, {64, 64}},
      {"Gem", {SpriteShape::Gem}, {64, 64}},              {"Star", {SpriteShape::Star}, {64, 64}},
      {"Lock", {SpriteShape::Lock}, {48, 64}},            {"ArrowRight", {SpriteShape::Arrow, 0}, {64, 64}},
      {"ArrowUp", {SpriteShape::Arrow, 1}, {64, 64}},     {"ArrowLeft", {SpriteShape::Arrow, 2}, {64, 64}},
      {"ArrowDown", {SpriteShape::Arrow, 3}, {64, 64}},   {"Tick", {SpriteShape::Check}, {64, 64}},
      {"Spinner", {SpriteShape::Spinner}, {96, 96}},
  };
  auto& shapes = engine.Get<engine::SpriteShapes>();
  auto& library = engine.Get<engine::SpriteLibrary>();
  for (const Named& n : named) {
    shapes.Register(n.name, n.style);
    library.Register(n.name, n.size);
  }
  // Keywords in the order they are tried: the icons before the frames they often sit in.
  const std::pair<const char*, SpriteStyle> keywords[] = {
      {"coin", {SpriteShape::Coin}},
      {"cash", {SpriteShape::Coin}},
      {"gem", {SpriteShape::Gem}},
      {"diamond", {SpriteShape::Gem}},
      {"gold", {SpriteShape::Gem}},
      {"star", {SpriteShape::Star}},
      {"lock", {SpriteShape::Lock}},
      {"arrowleft", {SpriteShape::Arrow, 2}},
      {"arrow_left", {SpriteShape::Arrow, 2}},
      {"arrow", {SpriteShape::Arrow, 0}},
      {"next", {SpriteShape::Arrow, 0}},
      {"tick", {SpriteShape::Check}},
      {"check", {SpriteShape::Check}},
      {"spinner", {SpriteShape::Spinner}},
      {"circle", {SpriteShape::Circle}},
      {"dot", {SpriteShape::Circle}},
      {"info", {SpriteShape::Circle}},
      {"panel", {SpriteShape::RoundedRect}},
      {"popup", {SpriteShape::RoundedRect}},
      {"button", {SpriteShape::RoundedRect}},
      {"btn", {SpriteShape::RoundedRect}},
      {"frame", {SpriteShape::RoundedRect}},
      {"bar", {SpriteShape::RoundedRect}},
  };
  // Registration order decides which keyword wins, so a longer keyword has to precede one it
  // contains: with "arrow" ahead of "arrowleft", a left arrow would point right.
  for (const auto& [keyword, style] : keywords) shapes.RegisterKeyword(keyword, style);
  library.RegisterPicture("ColorWheel", std::make_shared<const engine::Bitmap>(ColorWheel(kColorWheelSize)));
}

namespace {

// Hue in turns (0..1), saturation 0..1, full value.
engine::Color FromHue(float hue, float saturation) {
  // Each channel is the same curve around six hue sectors, shifted by its offset. At hue 0, red
  // has k = 5 and pure = 1, while green (k = 3) and blue (k = 1) have pure = 0, which gives red.
  auto channel = [&](float offset) {
    float k = std::fmod(offset + hue * 6.0f, 6.0f);
    float pure = 1.0f - std::clamp(std::min(k, 4.0f - k), 0.0f, 1.0f);
    // Lower saturation lifts the weak channels towards 1, so 0 gives white and 0.5 turns a pure 0
    // into 0.5.
    return 1.0f - saturation * (1.0f - pure);
  };
  return {channel(5), channel(3), channel(1), 1};
}

}  // namespace

engine::Bitmap SpriteArt::ColorWheel(int size) {
  engine::Bitmap wheel(size, size);
  const float centre = static_cast<float>(size) * 0.5f;
  for (int row = 0; row < size; ++row) {
    for (int x = 0; x < size; ++x) {
      // Rows run from the top; y counts up from the bottom.
      const float dx = static_cast<float>(x) + 0.5f - centre;
      // The half pixel measures from the pixel's middle. With size 256 the centre is 128, so row 0
      // has dy = 127.5 and row 255 has dy = -127.5.
      const float dy = centre - (static_cast<float>(row) + 0.5f);
      const float radius = std::sqrt(dx * dx + dy * dy) / centre;
      // atan2 gives -0.5 to 0.5 of a turn, and the negative lower half is moved up by one:
      // straight down is -0.25, which becomes 0.75.
      float hue = std::atan2(dy, dx) / (2 * 3.14159265358979f);
      if (hue < 0) hue += 1;
      // Saturation is capped at 1 for the corners, so transparent pixels keep the rim's colour and
      // blending across the edge mixes in no foreign tint.
      engine::Color color = FromHue(hue, std::min(radius, 1.0f));
      if (radius > 1) color.a = 0;
      wheel.Set(x, row, color);
    }
  }
  return wheel;
}
