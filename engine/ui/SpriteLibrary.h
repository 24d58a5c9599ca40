#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Vec2.h"
#include "engine/render/Bitmap.h"

namespace engine {

class Engine;

// The sprites the UI can name, with their sizes in pixels (what "native size" means) and, for
// sprites drawn from a picture rather than a shape, the picture itself, readable by code (a
// colour wheel's pixel under the finger). The art registers them; a name it does not know draws
// as a plain rectangle.
class SpriteLibrary {
 public:
  explicit SpriteLibrary(Engine&) {}

  static SpriteLibrary& Current();

  void Register(const std::string& name, Vec2 size) { sizes_[name] = size; }
  std::optional<Vec2> SizeOf(const std::string& name) const;

  // A sprite drawn from a picture; its native size is the picture's.
  void RegisterPicture(const std::string& name, std::shared_ptr<const Bitmap> picture);
  // Null for a sprite without a picture.
  const Bitmap* Picture(const std::string& name) const;
  const std::map<std::string, std::shared_ptr<const Bitmap>>& pictures() const { return pictures_; }
  // Grows whenever a picture is registered, so that a renderer knows to upload again.
  int pictureGeneration() const { return pictureGeneration_; }

 private:
  std::map<std::string, Vec2> sizes_;
  std::map<std::string, std::shared_ptr<const Bitmap>> pictures_;
  int pictureGeneration_ = 0;
};

}  // namespace engine
