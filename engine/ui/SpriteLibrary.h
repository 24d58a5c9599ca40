#pragma once
#include <map>
#include <optional>
#include <string>

#include "engine/math/Vec2.h"

namespace engine {

class Engine;

// The sprites the UI can name, with their sizes in pixels (what "native size" means). The art
// registers them; a name it does not know draws as a plain rectangle.
class SpriteLibrary {
 public:
  explicit SpriteLibrary(Engine&) {}

  static SpriteLibrary& Current();

  void Register(const std::string& name, Vec2 size) { sizes_[name] = size; }
  std::optional<Vec2> SizeOf(const std::string& name) const;

 private:
  std::map<std::string, Vec2> sizes_;
};

}  // namespace engine
