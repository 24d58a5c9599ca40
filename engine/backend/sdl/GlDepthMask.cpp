/*
 * Turns rectangles into triangles at the near plane and writes only their depth, so that later
 * drawing with a GL_LESS test fails there. Mark has to run after the depth buffer is cleared and
 * before the scene is drawn. It leaves colour writes on and the depth test off.
 */
#include "engine/backend/sdl/GlDepthMask.h"

#include "engine/backend/sdl/ForeignAllocations.h"

namespace engine {
namespace {

// With z = -1 and w = 1 the depth is the nearest there is, 0 in the default depth range.
const char* kMaskVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
void main() { gl_Position = vec4(aPosition, -1.0, 1.0); }
)";

const char* kMaskFragment = R"(#version 330 core
void main() {}
)";

constexpr float kShrinkPixels = 2;

}  // namespace

GlDepthMask::GlDepthMask() : program_(kMaskVertex, kMaskFragment, "depth mask") {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &buffer_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  glBindVertexArray(0);
}

GlDepthMask::~GlDepthMask() {
  glDeleteBuffers(1, &buffer_);
  glDeleteVertexArrays(1, &vao_);
}

void GlDepthMask::Mark(const std::vector<Rect>& rects, Vec2 screenSize, Vec2 viewportSize) {
  if (rects.empty() || !valid() || screenSize.x <= 0 || screenSize.y <= 0) return;
  vertices_.clear();
  // Converts the pixel margin to screen units, per axis: a screen 1920 units wide in a 960 pixel
  // viewport gives 2 * 1920 / 960 = 4 units. The viewport must not be zero in size.
  const Vec2 shrink{kShrinkPixels * screenSize.x / viewportSize.x, kShrinkPixels * screenSize.y / viewportSize.y};
  auto ndc = [&](float x, float y) { return Vec2{x / screenSize.x * 2 - 1, y / screenSize.y * 2 - 1}; };
  for (const Rect& r : rects) {
    // A rectangle no larger than both margins together would come out empty or turned inside out.
    if (r.width <= 2 * shrink.x || r.height <= 2 * shrink.y) continue;
    Vec2 lo = ndc(r.x + shrink.x, r.y + shrink.y), hi = ndc(r.x + r.width - shrink.x, r.y + r.height - shrink.y);
    // Two triangles that share the diagonal from lo to hi, six corners of two floats each.
    vertices_.insert(vertices_.end(), {lo.x, lo.y, lo.x, hi.y, hi.x, hi.y, lo.x, lo.y, hi.x, hi.y, hi.x, lo.y});
  }
  if (vertices_.empty()) return;
  ForeignAllocations foreign;
  program_.Use();
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)), vertices_.data(),
               GL_STREAM_DRAW);
  // OpenGL writes no depth while the depth test is disabled, so it is enabled with a comparison
  // that passes everywhere.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_ALWAYS);
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size() / 2));
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthFunc(GL_LESS);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
}

}  // namespace engine
