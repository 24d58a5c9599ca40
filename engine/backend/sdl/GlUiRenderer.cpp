#include "engine/backend/sdl/GlUiRenderer.h"

#include <cmath>

#include "engine/backend/sdl/ForeignAllocations.h"
#include "engine/render/Mat4.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/SpriteShapes.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aKind;
layout(location = 4) in vec2 aSize;
layout(location = 5) in vec4 aClip;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
flat out int vKind;
out vec2 vSize;
flat out vec4 vClip;
out vec2 vScreen;
void main() {
  vUv = aUv;
  vColor = aColor;
  vKind = int(aKind + 0.5);
  vSize = aSize;
  vClip = aClip;
  vScreen = aPosition;
  gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// Rectangles and circles are signed distances in units of the rectangle, negative inside,
// smoothed over a pixel; icons come from pictures painted at start. (The software renderer runs
// every branch for every pixel, so each must stay cheap.)
const char* kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
flat in int vKind;
in vec2 vSize;
flat in vec4 vClip;
in vec2 vScreen;
uniform sampler2D uAtlas;
uniform sampler2D uIcons;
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
  if (vClip.z >= vClip.x && (vScreen.x < vClip.x || vScreen.y < vClip.y || vScreen.x > vClip.z || vScreen.y > vClip.w))
    discard;
  if (vKind == 0) {                   // plain rectangle
    fragColor = vColor;
    return;
  }
  if (vKind == 15) {                  // text
    fragColor = vec4(vColor.rgb, vColor.a * texture(uAtlas, vUv).r);
    return;
  }
  vec2 extent = vSize * 0.5;
  vec2 p = (vUv - 0.5) * vSize;      // units from the centre
  float s = min(extent.x, extent.y);
  vec2 n = p / max(s, 1e-4);          // -1..1 over the shorter side
  vec4 paint = vec4(1.0);
  if (vKind == 1) {                   // rounded rectangle
    paint.a = Cover(Box(p, extent, min(s * 0.5, 18.0)));
  } else if (vKind == 2) {            // circle (an ellipse in a long rectangle)
    paint.a = Cover((length(p / max(extent, vec2(1e-4))) - 1.0) * s);
  } else {                            // an icon painted beforehand, in the square at the centre
    vec2 cell = 0.5 + 0.5 * n;
    if (all(greaterThanEqual(cell, vec2(0.0))) && all(lessThanEqual(cell, vec2(1.0)))) {
      float icon = float(vKind - uFirstIcon);
      paint = texture(uIcons, vec2((icon + mix(uIconMargin, 1.0 - uIconMargin, cell.x)) / uIconCount,
                                   mix(uIconMargin, 1.0 - uIconMargin, cell.y)));
    } else {
      paint.a = 0.0;
    }
  }
  fragColor = vec4(vColor.rgb * paint.rgb, vColor.a * paint.a);
}
)";

// What the shader draws from the glyph atlas; the sprite shapes count up from 0.
constexpr float kTextKind = 15;

Vec2 Along(const std::array<Vec2, 4>& c, Vec2 fraction) {
  // Lower left + fraction of the lower edge + fraction of the left edge.
  return c[0] + (c[3] - c[0]) * fraction.x + (c[1] - c[0]) * fraction.y;
}

// Fractions of the rectangle turned a number of quarter turns counter-clockwise about its centre.
Vec2 Turn(Vec2 f, int quarterTurns) {
  for (int i = 0; i < ((quarterTurns % 4) + 4) % 4; ++i) f = {f.y, 1 - f.x};
  return f;
}

}  // namespace

GlUiRenderer::GlUiRenderer() : program_(kUiVertex, kUiFragment, "ui") {
  PaintIcons();
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &buffer_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  const GLint counts[] = {2, 2, 4, 1, 2, 4};
  size_t offset = 0;
  for (GLuint i = 0; i < 6; ++i) {
    glEnableVertexAttribArray(i);
    glVertexAttribPointer(i, counts[i], GL_FLOAT, GL_FALSE, kFloatsPerVertex * sizeof(float),
                          reinterpret_cast<void*>(offset * sizeof(float)));
    offset += counts[i];
  }
  glBindVertexArray(0);
}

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
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlUiRenderer::~GlUiRenderer() {
  glDeleteTextures(1, &icons_);
  glDeleteBuffers(1, &buffer_);
  glDeleteVertexArrays(1, &vao_);
}

void GlUiRenderer::AddTriangle(const Corner& a, const Corner& b, const Corner& c, const UiDrawItem& item, float kind,
                               Vec2 size, const Color& color) {
  // Unclipped items carry an empty box (max below min).
  float clipBox[4] = {0, 0, -1, -1};
  if (item.clipped) {
    clipBox[0] = item.clip.min().x, clipBox[1] = item.clip.min().y;
    clipBox[2] = item.clip.max().x, clipBox[3] = item.clip.max().y;
  }
  for (const Corner* v : {&a, &b, &c}) {
    vertices_.insert(vertices_.end(), {v->position.x, v->position.y, v->uv.x, v->uv.y, color.r, color.g, color.b,
                                       color.a, kind, size.x, size.y, clipBox[0], clipBox[1], clipBox[2], clipBox[3]});
  }
}

void GlUiRenderer::AddImage(const UiDrawItem& item, const SpriteShapes& shapes) {
  const auto* image = dynamic_cast<const Image*>(item.graphic);
  if (!image || item.color.a <= 0) return;
  std::vector<Vec2> shape = image->VisibleShape();
  if (shape.size() < 3) return;
  SpriteStyle style = image->sprite.empty() ? SpriteStyle{} : shapes.Find(image->sprite);
  Vec2 size{(item.corners[3] - item.corners[0]).Length(), (item.corners[1] - item.corners[0]).Length()};
  if (style.quarterTurns % 2 != 0) size = {size.y, size.x};
  auto corner = [&](Vec2 f) { return Corner{Along(item.corners, f), Turn(f, style.quarterTurns)}; };
  Corner first = corner(shape[0]);
  for (size_t i = 1; i + 1 < shape.size(); ++i) {
    AddTriangle(first, corner(shape[i]), corner(shape[i + 1]), item, static_cast<float>(style.shape), size,
                item.color);
  }
}

void GlUiRenderer::AddText(const UiDrawItem& item, float pixelsPerUnit) {
  const auto* text = dynamic_cast<const Text*>(item.graphic);
  if (!text || !atlas_.valid() || text->text.empty() || item.groupAlpha <= 0) return;
  Vec2 right = item.corners[3] - item.corners[0], up = item.corners[1] - item.corners[0];
  float width = right.Length(), height = up.Length();
  if (width <= 0 || height <= 0) return;
  Vec2 ex = right / width, ey = up / height;
  float exactPixels = text->fontSize * item.scale * pixelsPerUnit;
  const GlyphAtlas::SizedFont& font = atlas_.Font(GlyphAtlas::RoundedSize(exactPixels));
  // Laid out in the font's pixels, placed in screen units.
  float toUnits = 1.0f / pixelsPerUnit * (exactPixels / static_cast<float>(font.pixelSize()));
  std::vector<TextRun> runs = text->Runs();
  for (TextRun& run : runs) run.color.a *= item.groupAlpha;
  auto glyphs = TextLayout::Lay(runs, font, width / toUnits, height / toUnits, text->alignment);
  float ascent = font.Ascent();
  for (const LaidGlyph& g : glyphs) {
    const GlyphAtlas::Glyph& glyph = atlas_.Get(font, g.codepoint);
    if (glyph.width == 0) continue;
    float left = g.x, top = g.y + ascent, right = left + glyph.width, bottom = top - glyph.height;
    auto at = [&](float x, float y) { return item.corners[0] + ex * (x * toUnits) + ey * (y * toUnits); };
    Corner ll{at(left, bottom), {glyph.u0, glyph.v1}}, ul{at(left, top), {glyph.u0, glyph.v0}},
        ur{at(right, top), {glyph.u1, glyph.v0}}, lr{at(right, bottom), {glyph.u1, glyph.v1}};
    AddTriangle(ll, ul, ur, item, kTextKind, {}, g.color);
    AddTriangle(ll, ur, lr, item, kTextKind, {}, g.color);
  }
}

void GlUiRenderer::Build(const std::vector<UiDrawItem>& items, const SpriteShapes& shapes, float pixelsPerUnit) {
  vertices_.clear();
  for (const UiDrawItem& item : items) {
    if (dynamic_cast<const Text*>(item.graphic)) {
      AddText(item, pixelsPerUnit);
    } else {
      AddImage(item, shapes);
    }
  }
}

void GlUiRenderer::Draw(const std::vector<UiDrawItem>& items, const SpriteShapes& shapes, Vec2 screenSize,
                        int viewportHeight) {
  if (items.empty() || screenSize.x <= 0 || screenSize.y <= 0) return;
  float pixelsPerUnit = static_cast<float>(viewportHeight) / screenSize.y;
  int generation = atlas_.generation();
  Build(items, shapes, pixelsPerUnit);
  if (atlas_.generation() != generation) Build(items, shapes, pixelsPerUnit);  // the atlas filled up midway
  if (vertices_.empty()) return;
  ForeignAllocations foreign;  // the driver compiles shader variants as it meets new states
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program_.Use();
  Mat4 projection = Mat4::Orthographic(0, screenSize.x, 0, screenSize.y);
  glUniformMatrix4fv(program_.Uniform("uProjection"), 1, GL_FALSE, projection.m);
  glUniform1i(program_.Uniform("uAtlas"), 0);
  glUniform1i(program_.Uniform("uIcons"), 1);
  glUniform1i(program_.Uniform("uFirstIcon"), static_cast<int>(SpritePainter::kFirst));
  glUniform1f(program_.Uniform("uIconCount"), static_cast<float>(SpritePainter::kCount));
  glUniform1f(program_.Uniform("uIconMargin"), 1.0f / kIconSize);  // keeps neighbours from bleeding in
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, icons_);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, atlas_.texture());
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)), vertices_.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(lastVertexCount()));
  glBindVertexArray(0);
  glDisable(GL_BLEND);
}

}  // namespace engine
