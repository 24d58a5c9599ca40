#include "engine/ui/SpriteLibrary.h"

#include "engine/core/Engine.h"

namespace engine {

SpriteLibrary& SpriteLibrary::Current() { return Engine::Current().Get<SpriteLibrary>(); }

std::optional<Vec2> SpriteLibrary::SizeOf(const std::string& name) const {
  auto it = sizes_.find(name);
  if (it == sizes_.end()) return std::nullopt;
  return it->second;
}

}  // namespace engine
