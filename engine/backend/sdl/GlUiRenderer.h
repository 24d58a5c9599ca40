#pragma once
#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/GlProgram.h"
#include "engine/backend/sdl/GlyphAtlas.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/UiBatches.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class SpriteLibrary;
class SpriteShapes;

// Draws the UI over the scene as painted in order, in as few draws of one kind each as that allows:
// images as shapes (plain and rounded rectangles and circles made in the shader; coins, gems,
// stars, locks, arrows, ticks and spinners painted once at start) or as the library's pictures, with their fill, text
// from the glyph atlas, all cut to their masks and faded by their canvas groups. A simple image stretches its sprite (a
// rounded corner grows with it); a sliced one keeps its corners at their size; a tiled one repeats the sprite at its
// native size from the lower left corner, cutting the last row and column.
class GlUiRenderer {
 public:
  GlUiRenderer();
  ~GlUiRenderer();
  GlUiRenderer(const GlUiRenderer&) = delete;
  GlUiRenderer& operator=(const GlUiRenderer&) = delete;

  bool valid() const {
    return std::all_of(programs_.begin(), programs_.end(), [](const auto& p) { return p && p->valid(); });
  }
  // Draws items laid out on a screen of screenSize units into the current viewport, which is
  // viewportHeight pixels high (text is rasterised at its size there).
  void Draw(const std::vector<UiDrawItem>& items, const SpriteShapes& shapes, const SpriteLibrary& library,
            Vec2 screenSize, int viewportHeight);
  size_t lastVertexCount() const { return vertices_.size() / kFloatsPerVertex; }
  int lastDrawCalls() const { return drawCalls_; }

 private:
  static constexpr size_t kFloatsPerVertex = 12;
  static constexpr size_t kKindFloat = 8;  // where a vertex holds its item's kind
  // The shader programs, one to a kind of item; opaque rectangles are plain ones drawn without
  // blending, which spares reading what lies under them.
  enum class Pass { Plain, Text, Picture, Rounded, Circle, Icon, Opaque };
  static constexpr int kPassCount = 7;
  // A rounded rectangle with at least this many pixels inside its rounded border is drawn as its
  // border around a plain rectangle: only the border needs the rounded shape's maths.
  static constexpr float kSplitPixels = 64 * 64;
  static constexpr int kIconSize = 160;  // pixels of each painted icon
  struct PictureSpot {
    float u0, v0, u1, v1;  // where the picture sits in the picture atlas
  };
  // What every triangle of one image shares.
  struct Look {
    float kind;
    Vec2 size;
    float radius;
    const PictureSpot* picture;
  };

  static Pass PassOf(float kind);
  void PaintIcons();
  void UploadPictures(const SpriteLibrary& library);
  void AddImage(const UiDrawItem& item, const SpriteShapes& shapes, const SpriteLibrary& library);
  void AddTiles(const UiDrawItem& item, int quarterTurns, const Look& look, Vec2 tile, Vec2 rectSize);
  // The rectangle between the fractions lo and hi of the item's.
  void AddPart(const UiDrawItem& item, int quarterTurns, const Look& look, Vec2 lo, Vec2 hi);
  // False when the rectangle is too small to gain by it.
  bool AddRoundedAroundPlain(const UiDrawItem& item, int quarterTurns, const Look& look, Vec2 rectSize);
  void AddText(const UiDrawItem& item, float pixelsPerUnit);
  void AddTriangle(const UiCorner& a, const UiCorner& b, const UiCorner& c, const UiDrawItem& item, const Look& look,
                   const Color& color);
  void Build(const std::vector<UiDrawItem>& items, const SpriteShapes& shapes, const SpriteLibrary& library,
             float pixelsPerUnit);
  // The triangles made from firstVertex on (one item's), as pieces of one pass each.
  void AddPieces(size_t firstVertex);
  // The pieces' triangles into ordered_, one run for each draw that painting order allows.
  void GatherDraws();
  void DrawRuns();

  std::array<std::unique_ptr<GlProgram>, kPassCount> programs_;
  GlyphAtlas atlas_;
  GLuint vao_ = 0, buffer_ = 0, icons_ = 0, pictures_ = 0;
  int pictureGeneration_ = -1;
  std::map<std::string, PictureSpot> pictureSpots_;
  // Vertices that one pass draws from first on.
  struct Run {
    Pass pass;
    size_t first, count;
  };
  std::vector<float> vertices_;  // in painting order
  std::vector<UiPiece> pieces_;
  std::vector<Run> pieceRuns_;  // where each piece lies in vertices_
  std::vector<float> ordered_;  // in drawing order
  std::vector<Run> runs_;       // the draws, in ordered_
  float pixelsPerUnit_ = 1;
  int drawCalls_ = 0;
};

}  // namespace engine
