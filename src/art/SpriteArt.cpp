/*
 * Fills two engine registries at start-up so that sprites can be drawn as shapes without image
 * files. Exact names go to both the shape registry and the sprite library, which takes their
 * native size; keywords go to the shape registry alone and carry no size.
 */
#include "SpriteArt.h"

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
  // The number after Arrow is its direction: 0 right, 1 up, 2 left, 3 down. Entries without one
  // leave it at the style's default.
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
  // Both registries must get the same name, or a sprite would have a shape without a size or the
  // reverse.
  for (const Named& n : named) {
    shapes.Register(n.name, n.style);
    library.Register(n.name, n.size);
  }
  // Keywords in the order they are tried: the icons before the frames they often sit in.
  const std::pair<const char*, SpriteStyle> keywords[] = {
      {"coin", {SpriteShape::Coin}},        {"cash", {SpriteShape::Coin}},        {"gem", {SpriteShape::Gem}},
      {"diamond", {SpriteShape::Gem}},      {"star", {SpriteShape::Star}},        {"lock", {SpriteShape::Lock}},
      {"arrowleft", {SpriteShape::Arrow, 2}}, {"arrow_left", {SpriteShape::Arrow, 2}},
      {"arrow", {SpriteShape::Arrow, 0}},   {"next", {SpriteShape::Arrow, 0}},    {"tick", {SpriteShape::Check}},
      {"check", {SpriteShape::Check}},      {"spinner", {SpriteShape::Spinner}},  {"circle", {SpriteShape::Circle}},
      {"dot", {SpriteShape::Circle}},       {"info", {SpriteShape::Circle}},
      {"panel", {SpriteShape::RoundedRect}}, {"popup", {SpriteShape::RoundedRect}}, {"button", {SpriteShape::RoundedRect}},
      {"btn", {SpriteShape::RoundedRect}},  {"frame", {SpriteShape::RoundedRect}}, {"bar", {SpriteShape::RoundedRect}},
  };
  // The order of the list decides between matches: "btn_coin" holds both "coin" and "btn" and
  // becomes a coin, and "arrow_left" has to stand before "arrow" or it would point right.
  for (const auto& [keyword, style] : keywords) shapes.RegisterKeyword(keyword, style);
}
