/*
 * Resolves sprite names to drawing styles, trying the exact name first and then the lowercased
 * keywords, and works out corner radii for rounded sprites.
 */
#include "engine/render/SpriteShapes.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

std::string Lower(std::string s) {
  // Taken as unsigned char because tolower is undefined for negative values.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

void SpriteShapes::RegisterKeyword(const std::string& keyword, SpriteStyle style) {
  byKeyword_.emplace_back(Lower(keyword), style);
}

SpriteStyle SpriteShapes::Find(const std::string& name) const {
  auto exact = byName_.find(name);
  if (exact != byName_.end()) return exact->second;
  std::string lower = Lower(name);
  // The first match wins, so a specific keyword must be registered before a general one it
  // contains.
  for (const auto& [keyword, style] : byKeyword_) {
    if (lower.find(keyword) != std::string::npos) return style;
  }
  return {};
}

float SpriteShapes::CornerRadius(bool sliced, Vec2 size, const Vec2* nativeSize) {
  if (sliced || !nativeSize || nativeSize->x <= 0 || nativeSize->y <= 0) return kBorder;
  // The tighter axis decides: a 100 by 50 sprite drawn at 50 by 50 gets 18 * 0.5 = 9.
  return kBorder * std::min(size.x / nativeSize->x, size.y / nativeSize->y);
}

}  // namespace engine
