/*
 * Keeps sizes and pictures in two maps under the same names, so a sprite can have a size without a
 * picture.
 */
#include "engine/ui/SpriteLibrary.h"

#include "engine/core/Engine.h"

namespace engine {

SpriteLibrary& SpriteLibrary::Current() { return Engine::Current().Get<SpriteLibrary>(); }

std::optional<Vec2> SpriteLibrary::SizeOf(const std::string& name) const {
  auto it = sizes_.find(name);
  if (it == sizes_.end()) return std::nullopt;
  return it->second;
}

void SpriteLibrary::RegisterPicture(const std::string& name, std::shared_ptr<const Bitmap> picture) {
  // A null or empty picture changes nothing: an earlier entry and the generation stay.
  if (!picture || picture->empty()) return;
  // The size is read first, because the next step moves the pointer away.
  sizes_[name] = {static_cast<float>(picture->width()), static_cast<float>(picture->height())};
  pictures_[name] = std::move(picture);
  ++pictureGeneration_;
}

const Bitmap* SpriteLibrary::Picture(const std::string& name) const {
  auto it = pictures_.find(name);
  return it == pictures_.end() ? nullptr : it->second.get();
}

}  // namespace engine
