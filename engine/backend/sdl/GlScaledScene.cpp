/*
 * Draws a scene at a size of its own into an off-screen colour texture with a depth buffer, then
 * paints that texture over part of whichever framebuffer is bound. A frame calls Begin, draws the
 * scene, binds the target framebuffer and calls StretchOver, which binds none itself. The texture,
 * depth buffer and framebuffer are made and freed together, so framebuffer_ alone tells whether
 * they exist.
 */
#include "engine/backend/sdl/GlScaledScene.h"

namespace engine {
namespace {

// One triangle over the whole viewport, its corners made from the vertex number.
const char* kStretchVertex = R"(#version 330 core
out vec2 vUv;
void main() {
  vUv = vec2(gl_VertexID == 1 ? 2.0 : 0.0, gl_VertexID == 2 ? 2.0 : 0.0);
  gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kStretchFragment = R"(#version 330 core
uniform sampler2D uScene;
in vec2 vUv;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uScene, vUv).rgb, 1.0); }
)";

}  // namespace

GlScaledScene::GlScaledScene() : program_(kStretchVertex, kStretchFragment, "scaled scene") {
  glGenVertexArrays(1, &vao_);
}

GlScaledScene::~GlScaledScene() {
  Free();
  glDeleteVertexArrays(1, &vao_);
}

void GlScaledScene::Begin(int width, int height) {
  if (!framebuffer_ || width != width_ || height != height_) {
    Free();
    glGenTextures(1, &colour_);
    glBindTexture(GL_TEXTURE_2D, colour_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    width_ = width;
    height_ = height;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, width, height);
}

void GlScaledScene::StretchOver(const Letterbox& box) const {
  glViewport(box.x(), box.bottom(), box.width(), box.height());
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  program_.Use();
  glUniform1i(program_.Uniform("uScene"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, colour_);
  // The core profile draws nothing without a vertex array bound, even though this one holds no
  // attributes.
  glBindVertexArray(vao_);
  // Vertices 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3). Clipping to the viewport leaves
  // exactly the texture coordinates from 0 to 1, so the whole picture fills the box.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

void GlScaledScene::Free() {
  if (!framebuffer_) return;
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &colour_);
  glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = colour_ = depth_ = 0;
}

}  // namespace engine
