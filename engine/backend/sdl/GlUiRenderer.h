#pragma once
#include <epoxy/gl.h>

#include <vector>

#include "engine/backend/sdl/GlProgram.h"
#include "engine/backend/sdl/GlyphAtlas.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class SpriteShapes;

// Draws the UI over the scene in one draw call: images as shapes (plain and rounded rectangles
// and circles made in the shader; coins, gems, stars, locks, arrows, ticks and spinners painted
// once at start) with their fill, text from the glyph atlas, all cut to their masks and faded by
// their canvas groups.
class GlUiRenderer {
 public:
  GlUiRenderer();
  ~GlUiRenderer();
  GlUiRenderer(const GlUiRenderer&) = delete;
  GlUiRenderer& operator=(const GlUiRenderer&) = delete;

  bool valid() const { return program_.valid(); }
  // Draws items laid out on a screen of screenSize units into the current viewport, which is
  // viewportHeight pixels high (text is rasterised at its size there).
  void Draw(const std::vector<UiDrawItem>& items, const SpriteShapes& shapes, Vec2 screenSize, int viewportHeight);
  size_t lastVertexCount() const { return vertices_.size() / kFloatsPerVertex; }

 private:
  static constexpr size_t kFloatsPerVertex = 15;
  static constexpr int kIconSize = 160;  // pixels of each painted icon
  struct Corner {
    Vec2 position, uv;
  };

  void PaintIcons();
  void AddImage(const UiDrawItem& item, const SpriteShapes& shapes);
  void AddText(const UiDrawItem& item, float pixelsPerUnit);
  void AddTriangle(const Corner& a, const Corner& b, const Corner& c, const UiDrawItem& item, float kind, Vec2 size,
                   const Color& color);
  void Build(const std::vector<UiDrawItem>& items, const SpriteShapes& shapes, float pixelsPerUnit);

  GlProgram program_;
  GlyphAtlas atlas_;
  GLuint vao_ = 0, buffer_ = 0, icons_ = 0;
  std::vector<float> vertices_;
};

}  // namespace engine
