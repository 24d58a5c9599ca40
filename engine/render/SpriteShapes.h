#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vec2.h"

namespace engine {

class Engine;

// The shapes the UI renderer draws sprites as, made in the shader rather than from pictures.
enum class SpriteShape { Rect, RoundedRect, Circle, Coin, Gem, Star, Lock, Arrow, Check, Spinner };

struct SpriteStyle {
  SpriteShape shape = SpriteShape::Rect;
  int quarterTurns = 0;  // counter-clockwise; an arrow points right at 0
};

// Which shape draws each sprite name (a service: Get<SpriteShapes>()). Names are looked up as
// registered, then by the keywords they contain (any case, first registered first); anything
// else is a plain rectangle.
class SpriteShapes {
 public:
  explicit SpriteShapes(Engine&) {}

  void Register(const std::string& name, SpriteStyle style) { byName_[name] = style; }
  void RegisterKeyword(const std::string& keyword, SpriteStyle style);
  SpriteStyle Find(const std::string& name) const;
  // The corner radius of a rounded sprite, in units of the image's rectangle: sliced keeps the
  // border; simple scales it with the rectangle against the sprite's native size (when known).
  static float CornerRadius(bool sliced, Vec2 size, const Vec2* nativeSize);

 private:
  static constexpr float kBorder = 18;  // units of a rounded sprite's corner at its native size

  std::map<std::string, SpriteStyle> byName_;
  std::vector<std::pair<std::string, SpriteStyle>> byKeyword_;
};

}  // namespace engine
