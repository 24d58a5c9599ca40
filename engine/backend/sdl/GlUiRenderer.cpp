/*
 * Turns a list of UI items into triangles and draws them in as few calls as their grouping allows.
 * Each frame, Draw refreshes the picture atlas, and Build appends the triangles of every item to
 * vertices_, already clipped on the CPU, and notes them as pieces of one pass each. GatherDraws
 * then copies the pieces into ordered_, in the order UiBatches::Group gives, and DrawRuns issues
 * one call per group with the program of its pass. The kind number stored in every vertex ties
 * these steps together: it picks the pass, and in the icon pass also the icon. Atlas coordinates
 * are read while building, so the picture atlas has to be up to date before Build starts.
 */
#include "engine/backend/sdl/GlUiRenderer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/backend/sdl/ForeignAllocations.h"
#include "engine/render/Mat4.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/SpriteShapes.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBatches.h"

namespace engine {
namespace {

const char* kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aKind;
layout(location = 4) in vec2 aSize;
layout(location = 5) in float aRadius;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
flat out int vKind;
out vec2 vSize;
flat out float vRadius;
void main() {
  vUv = aUv;
  vColor = aColor;
  vKind = int(aKind + 0.5);
  vSize = aSize;
  vRadius = aRadius;
  gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// Rectangles and circles are signed distances in units of the rectangle, negative inside,
// smoothed over a pixel; icons come from pictures painted at start. The software renderer runs
// every branch for every pixel, so each kind of item is drawn by a program of its own (UI_PASS,
// set in front: one of the Pass values). Masks cut the triangles beforehand: no pixel is discarded.
const char* kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
flat in int vKind;
in vec2 vSize;
flat in float vRadius;
uniform sampler2D uAtlas;
uniform sampler2D uIcons;
uniform sampler2D uPictures;
uniform int uFirstIcon;
uniform float uIconCount;
uniform float uIconMargin;
out vec4 fragColor;

float Cover(float d) { return clamp(0.5 - d / max(fwidth(d), 1e-4), 0.0, 1.0); }
float Box(vec2 p, vec2 extent, float r) {
  vec2 q = abs(p) - extent + r;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
void main() {
#if UI_PASS == 0                       // plain rectangle
  fragColor = vColor;
#elif UI_PASS == 1                     // text
  fragColor = vec4(vColor.rgb, vColor.a * texture(uAtlas, vUv).r);
#elif UI_PASS == 2                     // a picture of the sprite library
  fragColor = vColor * texture(uPictures, vUv);
#else
  vec2 extent = vSize * 0.5;
  vec2 p = (vUv - 0.5) * vSize;      // units from the centre
  float s = min(extent.x, extent.y);
  vec4 paint = vec4(1.0);
#if UI_PASS == 3                       // rounded rectangle
  paint.a = Cover(Box(p, extent, min(s * 0.5, vRadius)));
#elif UI_PASS == 4                     // circle (an ellipse in a long rectangle)
  paint.a = Cover((length(p / max(extent, vec2(1e-4))) - 1.0) * s);
#else                                  // an icon painted beforehand, in the square at the centre
  vec2 cell = 0.5 + 0.5 * p / max(s, 1e-4);
  if (all(greaterThanEqual(cell, vec2(0.0))) && all(lessThanEqual(cell, vec2(1.0)))) {
    float icon = float(vKind - uFirstIcon);
    paint = texture(uIcons, vec2((icon + mix(uIconMargin, 1.0 - uIconMargin, cell.x)) / uIconCount,
                                 mix(uIconMargin, 1.0 - uIconMargin, cell.y)));
  } else {
    paint.a = 0.0;
  }
#endif
  fragColor = vec4(vColor.rgb * paint.rgb, vColor.a * paint.a);
#endif
}
)";

// The version directive has to come before everything else in a shader, so the sources carry none
// and get it here, followed by the define.
std::string ForPass(const char* source, int pass) {
  return "#version 330 core\n#define UI_PASS " + std::to_string(pass) + "\n" + source;
}

// What the shader draws from the glyph atlas and from the picture atlas; the sprite shapes count
// up from 0.
constexpr float kTextKind = 15;
constexpr float kPictureKind = 16;
// A plain rectangle that needs no blending. It has a pass of its own but shares the plain shader,
// which does not read the kind.
constexpr float kOpaqueKind = 17;
// A tiled image repeats at most this many times along each side.
constexpr int kMaxTiles = 64;

// c[0] is the lower left corner, c[1] the upper left and c[3] the lower right. c[2] is not read:
// the corners are taken as a parallelogram, which a moved, turned or scaled rectangle stays.
Vec2 Along(const std::array<Vec2, 4>& c, Vec2 fraction) {
  // Lower left + fraction of the lower edge + fraction of the left edge.
  return c[0] + (c[3] - c[0]) * fraction.x + (c[1] - c[0]) * fraction.y;
}

// Fractions of the rectangle turned a number of quarter turns counter-clockwise about its centre.
Vec2 Turn(Vec2 f, int quarterTurns) {
  // The double remainder brings negative turns into 0 to 3: -1 gives 3. One turn maps the lower
  // right corner (1, 0) to (0, 0), so that corner shows what the unturned sprite has at its lower
  // left.
  for (int i = 0; i < ((quarterTurns % 4) + 4) % 4; ++i) f = {f.y, 1 - f.x};
  return f;
}

}  // namespace

GlUiRenderer::GlUiRenderer() {
  for (int pass = 0; pass < kPassCount; ++pass) {
    // Opaque and Plain differ only in the blend state DrawRuns sets, so both compile the plain
    // shader.
    int shader = pass == static_cast<int>(Pass::Opaque) ? static_cast<int>(Pass::Plain) : pass;
    programs_[pass] = std::make_unique<GlProgram>(
        ForPass(kUiVertex, shader).c_str(), ForPass(kUiFragment, shader).c_str(), "ui pass " + std::to_string(pass));
  }
  PaintIcons();
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &buffer_);
  glBindVertexArray(vao_);
  // glVertexAttribPointer records the buffer bound at the time of the call, so the buffer must be
  // bound before the loop. Draw later refills this same buffer, which keeps the recorded pointers
  // good.
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  // Position, texture coordinates, colour, kind, size and radius: 12 floats, in the order of the
  // shader's locations and of AddTriangle's insert. A change to one has to be made in all three,
  // and in kFloatsPerVertex and kKindFloat too.
  const GLint counts[] = {2, 2, 4, 1, 2, 1};
  size_t offset = 0;
  for (GLuint i = 0; i < 6; ++i) {
    glEnableVertexAttribArray(i);
    glVertexAttribPointer(i, counts[i], GL_FLOAT, GL_FALSE, kFloatsPerVertex * sizeof(float),
                          reinterpret_cast<void*>(offset * sizeof(float)));
    offset += counts[i];
  }
  glBindVertexArray(0);
}

// Paints the icons once into a strip of square cells, one row high. Cell i holds shape kFirst + i,
// and the shader finds the cell again by subtracting uFirstIcon from the kind, so the strip must
// keep the order of the enum.
void GlUiRenderer::PaintIcons() {
  ForeignAllocations foreign;
  glGenTextures(1, &icons_);
  glBindTexture(GL_TEXTURE_2D, icons_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kIconSize * SpritePainter::kCount, kIconSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               nullptr);
  for (int i = 0; i < SpritePainter::kCount; ++i) {
    auto shape = static_cast<SpriteShape>(static_cast<int>(SpritePainter::kFirst) + i);
    Bitmap icon = SpritePainter::Paint(shape, kIconSize);
    glTexSubImage2D(GL_TEXTURE_2D, 0, i * kIconSize, 0, kIconSize, kIconSize, GL_RGBA, GL_UNSIGNED_BYTE, icon.data());
  }
  // The default minifying filter expects mipmaps; there are none here, and without this line the
  // texture would be incomplete and could not be sampled.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Rebuilds the atlas only when the library's generation differs from the one last uploaded. The
// first loop finds the size, the second copies. Pictures of 32 x 16 and 64 x 48 pixels, in that
// order, make an atlas of 96 x 48; the second starts at u = 32 / 96 and the first ends at v = 16 /
// 48. An empty library still gives a 1 x 1 atlas.
void GlUiRenderer::UploadPictures(const SpriteLibrary& library) {
  if (library.pictureGeneration() == pictureGeneration_) return;
  pictureGeneration_ = library.pictureGeneration();
  pictureSpots_.clear();
  int width = 0, height = 1;
  for (const auto& [name, picture] : library.pictures()) {
    width += picture->width();
    height = std::max(height, picture->height());
  }
  // Side by side, each picture's top row on the atlas's first row.
  Bitmap atlas(std::max(width, 1), height);
  int x = 0;
  for (const auto& [name, picture] : library.pictures()) {
    // Copied row by row because the atlas is wider than a single picture; a pixel takes 4 bytes.
    for (int row = 0; row < picture->height(); ++row) {
      std::copy_n(picture->data() + static_cast<size_t>(row) * picture->width() * 4, picture->width() * 4,
                  atlas.data() + (static_cast<size_t>(row) * atlas.width() + x) * 4);
    }
    // v is 0 at the picture's top row and grows downwards, while fractions of a rectangle grow
    // upwards. That is why the corner functions of AddImage and AddTiles use 1 - y for pictures.
    pictureSpots_[name] = {static_cast<float>(x) / atlas.width(), 0,
                           static_cast<float>(x + picture->width()) / atlas.width(),
                           static_cast<float>(picture->height()) / atlas.height()};
    x += picture->width();
  }
  ForeignAllocations foreign;
  if (!pictures_) glGenTextures(1, &pictures_);
  glBindTexture(GL_TEXTURE_2D, pictures_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlas.width(), atlas.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, atlas.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Comparing floats exactly works here because kinds are small whole numbers that are stored and
// copied without arithmetic. Any shape without a pass of its own counts as an icon.
GlUiRenderer::Pass GlUiRenderer::PassOf(float kind) {
  if (kind == 0) return Pass::Plain;
  if (kind == kOpaqueKind) return Pass::Opaque;
  if (kind == kTextKind) return Pass::Text;
  if (kind == kPictureKind) return Pass::Picture;
  if (kind == static_cast<float>(SpriteShape::RoundedRect)) return Pass::Rounded;
  if (kind == static_cast<float>(SpriteShape::Circle)) return Pass::Circle;
  return Pass::Icon;
}

// Splits the vertices added since firstVertex into pieces, each a stretch of neighbouring
// triangles of one pass with its bounding box. An unclipped rounded rectangle with a plain middle
// gives two: 24 vertices of border, then 6 of middle. An item that added nothing gives no piece.
void GlUiRenderer::AddPieces(size_t firstVertex) {
  const size_t count = lastVertexCount();
  size_t start = firstVertex;
  while (start < count) {
    Pass pass = PassOf(vertices_[start * kFloatsPerVertex + kKindFloat]);
    // Stepping by 3 is enough, as AddTriangle gives all corners of a triangle the same kind.
    size_t end = start + 3;
    while (end < count && PassOf(vertices_[end * kFloatsPerVertex + kKindFloat]) == pass) end += 3;
    Vec2 lo{vertices_[start * kFloatsPerVertex], vertices_[start * kFloatsPerVertex + 1]}, hi = lo;
    for (size_t v = start; v < end; ++v) {
      Vec2 p{vertices_[v * kFloatsPerVertex], vertices_[v * kFloatsPerVertex + 1]};
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // pieces_ and pieceRuns_ grow together, so a piece has the same index in both; GatherDraws
    // relies on it.
    pieces_.push_back({static_cast<int>(pass), Rect::MinMax(lo, hi)});
    pieceRuns_.push_back({pass, start, end - start});
    start = end;
  }
}

// Makes the vertices of each draw contiguous, so one glDrawArrays covers it. Pieces of 6 and 24
// vertices grouped into one draw become a run of 30.
void GlUiRenderer::GatherDraws() {
  ordered_.clear();
  runs_.clear();
  for (const UiBatches::Draw& draw : UiBatches::Group(pieces_)) {
    Run run{static_cast<Pass>(draw.kind), ordered_.size() / kFloatsPerVertex, 0};
    for (size_t piece : draw.pieces) {
      const Run& made = pieceRuns_[piece];
      auto from = vertices_.begin() + static_cast<std::ptrdiff_t>(made.first * kFloatsPerVertex);
      ordered_.insert(ordered_.end(), from, from + static_cast<std::ptrdiff_t>(made.count * kFloatsPerVertex));
      run.count += made.count;
    }
    runs_.push_back(run);
  }
}

// Expects blending to be on, and the vertex array bound with ordered_ uploaded.
void GlUiRenderer::DrawRuns() {
  for (const Run& run : runs_) {
    programs_[static_cast<int>(run.pass)]->Use();
    // At alpha 1 blending would give the source colour anyway, so turning it off changes no colour
    // and spares reading the framebuffer.
    if (run.pass == Pass::Opaque) glDisable(GL_BLEND);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
    if (run.pass == Pass::Opaque) glEnable(GL_BLEND);
    ++drawCalls_;
  }
}

GlUiRenderer::~GlUiRenderer() {
  if (pictures_) glDeleteTextures(1, &pictures_);
  glDeleteTextures(1, &icons_);
  glDeleteBuffers(1, &buffer_);
  glDeleteVertexArrays(1, &vao_);
}

void GlUiRenderer::AddTriangle(const UiCorner& a, const UiCorner& b, const UiCorner& c, const UiDrawItem& item,
                               const Look& look, const Color& color) {
  auto add = [&](const UiCorner& v) {
    vertices_.insert(vertices_.end(), {v.position.x, v.position.y, v.uv.x, v.uv.y, color.r, color.g, color.b, color.a,
                                       look.kind, look.size.x, look.size.y, look.radius});
  };
  if (!item.clipped) {
    add(a), add(b), add(c);
    return;
  }
  std::vector<UiCorner> cut = RectClip::Cut({a, b, c}, item.clip);
  // The cut polygon is convex, so a fan from its first corner fills it: 5 corners give 3
  // triangles. Writing i + 1 < size keeps an empty result from wrapping around below zero.
  for (size_t i = 1; i + 1 < cut.size(); ++i) add(cut[0]), add(cut[i]), add(cut[i + 1]);
}

// Chooses how an image is drawn: as repeated tiles, as a rounded border around a plain middle, or
// as a fan over its visible shape. The shape's points are fractions of the item's rectangle, with
// (0, 0) at the lower left.
void GlUiRenderer::AddImage(const UiDrawItem& item, const SpriteShapes& shapes, const SpriteLibrary& library) {
  const auto* image = dynamic_cast<const Image*>(item.graphic);
  if (!image || item.color.a <= 0) return;
  std::vector<Vec2> shape = image->VisibleShape();
  if (shape.size() < 3) return;
  SpriteStyle style = image->sprite.empty() ? SpriteStyle{} : shapes.Find(image->sprite);
  auto spot = image->sprite.empty() ? pictureSpots_.end() : pictureSpots_.find(image->sprite);
  const PictureSpot* picture = spot == pictureSpots_.end() ? nullptr : &spot->second;
  // A picture of the library takes precedence over a drawn shape of the same name and is never
  // turned.
  if (picture) style.quarterTurns = 0;
  // Measured along the edges, so the size is right for a rotated item too.
  const Vec2 rectSize{(item.corners[3] - item.corners[0]).Length(), (item.corners[1] - item.corners[0]).Length()};
  std::optional<Vec2> native = image->sprite.empty() ? std::nullopt : library.SizeOf(image->sprite);
  const float scale = item.scale > 0 ? item.scale : 1;
  Vec2 size = rectSize;
  // The shader measures along the turned texture coordinates. In a 100 x 20 bar turned once, u
  // runs along the side of 20, so the size it needs is 20 x 100.
  if (style.quarterTurns % 2 != 0) size = {size.y, size.x};
  const float radius =
      SpriteShapes::CornerRadius(image->type == Image::Type::Sliced, rectSize / scale, native ? &*native : nullptr) *
      scale;
  Look look{picture ? kPictureKind : static_cast<float>(style.shape), size, radius, picture};
  bool whole = shape.size() == 4 && image->type != Image::Type::Filled;
  // Only kind 0 qualifies: the other kinds can have transparent pixels even when the item's colour
  // is opaque.
  if (look.kind == 0 && whole && item.color.a >= 1) look.kind = kOpaqueKind;
  // A tiled image with no known native size falls through and is drawn once over the whole
  // rectangle.
  if (image->type == Image::Type::Tiled && native && native->x > 0 && native->y > 0) {
    AddTiles(item, style.quarterTurns, look, *native * scale, rectSize);
    return;
  }
  if (style.shape == SpriteShape::RoundedRect && !picture && whole &&
      AddRoundedAroundPlain(item, style.quarterTurns, look, rectSize)) {
    return;
  }
  auto corner = [&](Vec2 f) {
    // Texture coordinates follow the place in the whole rectangle, so a partly visible image shows
    // a part of its sprite rather than a squeezed one.
    Vec2 uv = picture ? Vec2{picture->u0 + f.x * (picture->u1 - picture->u0),
                             picture->v0 + (1 - f.y) * (picture->v1 - picture->v0)}
                      : Turn(f, style.quarterTurns);
    return UiCorner{Along(item.corners, f), uv};
  };
  UiCorner first = corner(shape[0]);
  for (size_t i = 1; i + 1 < shape.size(); ++i) {
    AddTriangle(first, corner(shape[i]), corner(shape[i + 1]), item, look, item.color);
  }
}

// Adds the part of the rectangle between the fractions lo and hi. Its texture coordinates and
// look.size still refer to the whole rectangle, so the shader's distances to the edge come out as
// if it were drawn in one piece.
void GlUiRenderer::AddPart(const UiDrawItem& item, int quarterTurns, const Look& look, Vec2 lo, Vec2 hi) {
  auto corner = [&](Vec2 f) { return UiCorner{Along(item.corners, f), Turn(f, quarterTurns)}; };
  UiCorner ll = corner(lo), ul = corner({lo.x, hi.y}), ur = corner(hi), lr = corner({hi.x, lo.y});
  AddTriangle(ll, ul, ur, item, look, item.color);
  AddTriangle(ll, ur, lr, item, look, item.color);
}

// Draws a large rounded rectangle as a border of four parts with the rounding shader and a middle
// with the cheaper plain one. Returns false, having added nothing, when the middle would cover
// fewer than kSplitPixels pixels; the caller then draws it whole.
bool GlUiRenderer::AddRoundedAroundPlain(const UiDrawItem& item, int quarterTurns, const Look& look, Vec2 rectSize) {
  // The shader rounds the corners by at most a quarter of the shorter side; two pixels more keep
  // the smoothed edges in the border.
  float border = std::min(look.radius, std::min(rectSize.x, rectSize.y) * 0.25f) + 2 / pixelsPerUnit_;
  Vec2 inner{rectSize.x - 2 * border, rectSize.y - 2 * border};
  if (inner.x <= 0 || inner.y <= 0 || inner.x * inner.y * pixelsPerUnit_ * pixelsPerUnit_ < kSplitPixels) return false;
  // At one pixel per unit, a 200 x 100 rectangle of radius 10 has a border of min(10, 25) + 2 =
  // 12, so lo is (0.06, 0.12) and the middle measures 176 x 76.
  const Vec2 lo{border / rectSize.x, border / rectSize.y}, hi{1 - lo.x, 1 - lo.y};
  // The lower and upper strips take the full width and the side strips only the height between
  // them. No part overlaps another, as a translucent colour would show darker or lighter where it
  // is blended twice.
  AddPart(item, quarterTurns, look, {0, 0}, {1, lo.y});
  AddPart(item, quarterTurns, look, {0, hi.y}, {1, 1});
  AddPart(item, quarterTurns, look, {0, lo.y}, {lo.x, hi.y});
  AddPart(item, quarterTurns, look, {hi.x, lo.y}, {1, hi.y});
  Look plain = look;
  plain.kind = item.color.a >= 1 ? kOpaqueKind : 0;
  AddPart(item, quarterTurns, plain, lo, hi);
  return true;
}

// Lays tiles from the lower left corner, each as a quad of its own: letting the texture wrap would
// run into the neighbouring pictures of the atlas. tile and rectSize are in the same units, and
// AddImage passes only positive tile sizes. Past kMaxTiles along a side the rest of the rectangle
// stays empty.
void GlUiRenderer::AddTiles(const UiDrawItem& item, int quarterTurns, const Look& look, Vec2 tile, Vec2 rectSize) {
  if (rectSize.x <= 0 || rectSize.y <= 0) return;
  const int columns = std::min(kMaxTiles, static_cast<int>(std::ceil(rectSize.x / tile.x)));
  const int rows = std::min(kMaxTiles, static_cast<int>(std::ceil(rectSize.y / tile.y)));
  Look cell = look;
  // The shader shapes each tile by itself, so it gets the tile's size, swapped for odd turns as in
  // AddImage.
  cell.size = quarterTurns % 2 != 0 ? Vec2{tile.y, tile.x} : tile;
  const PictureSpot* picture = look.picture;
  // f: fraction of the rectangle; t: fraction of the tile.
  auto corner = [&](Vec2 f, Vec2 t) {
    Vec2 uv = picture ? Vec2{picture->u0 + t.x * (picture->u1 - picture->u0),
                             picture->v0 + (1 - t.y) * (picture->v1 - picture->v0)}
                      : Turn(t, quarterTurns);
    return UiCorner{Along(item.corners, f), uv};
  };
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const Vec2 lo{column * tile.x / rectSize.x, row * tile.y / rectSize.y};
      const Vec2 hi{std::min(1.0f, (column + 1) * tile.x / rectSize.x), std::min(1.0f, (row + 1) * tile.y / rectSize.y)};
      // The share of the tile that fits. With tiles of 100 in a width of 250, the third column
      // runs from 0.8 to 1 and its reach is 0.2 * 250 / 100 = 0.5, so the left half of the tile is
      // shown.
      const Vec2 reach{(hi.x - lo.x) * rectSize.x / tile.x, (hi.y - lo.y) * rectSize.y / tile.y};
      UiCorner ll = corner(lo, {0, 0}), ul = corner({lo.x, hi.y}, {0, reach.y}), ur = corner(hi, reach),
               lr = corner({hi.x, lo.y}, {reach.x, 0});
      AddTriangle(ll, ul, ur, item, cell, item.color);
      AddTriangle(ll, ur, lr, item, cell, item.color);
    }
  }
}

void GlUiRenderer::AddText(const UiDrawItem& item, float pixelsPerUnit) {
  const auto* text = dynamic_cast<const Text*>(item.graphic);
  if (!text || !atlas_.valid() || text->text.empty() || item.groupAlpha <= 0) return;
  Vec2 right = item.corners[3] - item.corners[0], up = item.corners[1] - item.corners[0];
  float width = right.Length(), height = up.Length();
  if (width <= 0 || height <= 0) return;
  // Unit vectors along the baseline and up, so the text follows the item's rotation.
  Vec2 ex = right / width, ey = up / height;
  float exactPixels = text->fontSize * item.scale * pixelsPerUnit;
  // Glyphs come from a font of rounded size and are scaled back to the exact one. With 40.8 exact
  // pixels, 2 pixels per unit and a font of 40 pixels, toUnits is 0.5 * 1.02 = 0.51.
  const GlyphAtlas::SizedFont& font = atlas_.Font(GlyphAtlas::RoundedSize(exactPixels));
  // Laid out in the font's pixels, placed in screen units.
  float toUnits = 1.0f / pixelsPerUnit * (exactPixels / static_cast<float>(font.pixelSize()));
  std::vector<TextRun> runs = text->Runs();
  // The runs are a local copy, so fading them with the group leaves the text's own colours alone.
  for (TextRun& run : runs) run.color.a *= item.groupAlpha;
  auto glyphs = TextLayout::Lay(runs, font, width / toUnits, height / toUnits, text->alignment);
  float ascent = font.Ascent();
  for (const LaidGlyph& g : glyphs) {
    // Fetching a glyph can change the atlas's generation, which makes Draw build everything again.
    const GlyphAtlas::Glyph& glyph = atlas_.Get(font, g.codepoint);
    if (glyph.width == 0) continue;
    float left = g.x, top = g.y + ascent, right = left + glyph.width, bottom = top - glyph.height;
    auto at = [&](float x, float y) { return item.corners[0] + ex * (x * toUnits) + ey * (y * toUnits); };
    UiCorner ll{at(left, bottom), {glyph.u0, glyph.v1}}, ul{at(left, top), {glyph.u0, glyph.v0}},
        ur{at(right, top), {glyph.u1, glyph.v0}}, lr{at(right, bottom), {glyph.u1, glyph.v1}};
    const Look text{kTextKind, {}, 0, nullptr};
    AddTriangle(ll, ul, ur, item, text, g.color);
    AddTriangle(ll, ur, lr, item, text, g.color);
  }
}

// Starts from empty lists, so Draw can call it twice in a frame. Pieces are cut after each item
// and therefore never span two, which keeps the items' order visible to the grouping.
void GlUiRenderer::Build(const std::vector<UiDrawItem>& items, const SpriteShapes& shapes,
                         const SpriteLibrary& library, float pixelsPerUnit) {
  vertices_.clear();
  pieces_.clear();
  pieceRuns_.clear();
  pixelsPerUnit_ = pixelsPerUnit;
  for (const UiDrawItem& item : items) {
    size_t first = lastVertexCount();
    if (dynamic_cast<const Text*>(item.graphic)) {
      AddText(item, pixelsPerUnit);
    } else {
      AddImage(item, shapes, library);
    }
    AddPieces(first);
  }
}

void GlUiRenderer::Draw(const std::vector<UiDrawItem>& items, const SpriteShapes& shapes,
                        const SpriteLibrary& library, Vec2 screenSize, int viewportHeight) {
  drawCalls_ = 0;
  if (items.empty() || screenSize.x <= 0 || screenSize.y <= 0) return;
  UploadPictures(library);
  // A viewport 1080 pixels high over 720 units gives 1.5 pixels per unit.
  float pixelsPerUnit = static_cast<float>(viewportHeight) / screenSize.y;
  int generation = atlas_.generation();
  Build(items, shapes, library, pixelsPerUnit);
  // Glyph coordinates gathered before the generation changed may point to the wrong place in the
  // atlas, so the triangles are made anew.
  if (atlas_.generation() != generation) Build(items, shapes, library, pixelsPerUnit);  // the atlas filled up midway
  if (vertices_.empty()) return;
  ForeignAllocations foreign;  // the driver compiles shader variants as it meets new states
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has factors of its own so that the target keeps its coverage: alpha 0.5 over 1 gives 0.5
  // + 0.5 = 1, where the colour's factors would give 0.25 + 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  Mat4 projection = Mat4::Orthographic(0, screenSize.x, 0, screenSize.y);
  // Each pass's shader uses only some of these uniforms. The others have location -1, which
  // glUniform calls silently ignore.
  for (const auto& program : programs_) {
    program->Use();
    glUniformMatrix4fv(program->Uniform("uProjection"), 1, GL_FALSE, projection.m);
    glUniform1i(program->Uniform("uAtlas"), 0);
    glUniform1i(program->Uniform("uIcons"), 1);
    glUniform1i(program->Uniform("uPictures"), 2);
    glUniform1i(program->Uniform("uFirstIcon"), static_cast<int>(SpritePainter::kFirst));
    glUniform1f(program->Uniform("uIconCount"), static_cast<float>(SpritePainter::kCount));
    glUniform1f(program->Uniform("uIconMargin"), 1.0f / kIconSize);  // keeps neighbours from bleeding in
  }
  // The units match the sampler numbers set above. Unit 0 comes last and stays active, as
  // UploadPictures binds its texture without choosing a unit.
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_2D, pictures_);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, icons_);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, atlas_.texture());
  glBindVertexArray(vao_);
  // The GL_ARRAY_BUFFER binding is not part of the vertex array, so the upload below needs it set
  // here.
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  GatherDraws();
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ordered_.size() * sizeof(float)), ordered_.data(),
               GL_STREAM_DRAW);
  DrawRuns();
  glBindVertexArray(0);
  glDisable(GL_BLEND);
}

}  // namespace engine
