#include "engine/backend/sdl/GlFrameRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteShapes.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiCover.h"
#include "engine/ui/UiDrawList.h"

namespace engine {
namespace {

// Opaque parts of the UI smaller than this (square units of its screen) are not worth marking.
constexpr float kMaskedArea = 100 * 100;

}  // namespace

GlFrameRenderer::~GlFrameRenderer() { FreeTarget(); }

void GlFrameRenderer::Draw(Engine& engine) {
  const SpriteShapes& shapes = engine.Get<SpriteShapes>();
  const SpriteLibrary& library = engine.Get<SpriteLibrary>();
  Vec2 screenSize = engine.input().ScreenSize();
  std::vector<UiDrawItem> items = UiDrawList::Collect();
  sceneDrawCalls_ = 0;
  if (std::optional<size_t> cover = UiCover::LastFullScreen(items, shapes, library, screenSize)) {
    // A screen with an opaque backdrop hides the scene and everything under it.
    window_.BeginFrame(items[*cover].color);
    items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(*cover) + 1);
  } else {
    DrawScene(engine, UiCover::OpaqueParts(items, shapes, library, kMaskedArea));
  }
  ui_.Draw(UiCover::WithoutHidden(items, shapes, library), shapes, library, screenSize, window_.letterbox().height());
}

void GlFrameRenderer::DrawScene(Engine& engine, const std::vector<Rect>& hidden) {
  Vec2 screenSize = engine.input().ScreenSize();
  Letterbox box = window_.letterbox();
  float aspect = static_cast<float>(box.width()) / static_cast<float>(box.height());
  const RenderQuality& quality = engine.Get<RenderQuality>();
  RenderFrame frame =
      FrameBuilder::Build(engine.Get<RenderWorld>(), engine.scenes().GetActiveScene(), aspect, quality.DrawDistance());
  Color background = GlSceneRenderer::Background(frame);
  if (quality.RenderScale() >= 1) {
    window_.BeginFrame(background);
    mask_.Mark(hidden, screenSize, {static_cast<float>(box.width()), static_cast<float>(box.height())});
    scene_.Draw(frame);
  } else {
    int width = std::max(1, static_cast<int>(box.width() * quality.RenderScale()));
    int height = std::max(1, static_cast<int>(box.height() * quality.RenderScale()));
    UseTarget(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width, height);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    mask_.Mark(hidden, screenSize, {static_cast<float>(width), static_cast<float>(height)});
    scene_.Draw(frame);
    // The window's picture is begun only now: a switch of framebuffers hands what was drawn into the one before to
    // the rasteriser at once, which for the window could show half a frame over the one still being presented.
    // The stretched scene covers the picture wholly, so only its bars need black.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    window_.BeginFrame(Color::Black());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBlitFramebuffer(0, 0, width, height, box.x(), box.bottom(), box.x() + box.width(), box.bottom() + box.height(),
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  sceneDrawCalls_ = scene_.lastDrawCalls();
}

void GlFrameRenderer::UseTarget(int width, int height) {
  if (framebuffer_ && width == targetWidth_ && height == targetHeight_) return;
  FreeTarget();
  glGenFramebuffers(1, &framebuffer_);
  glGenRenderbuffers(1, &colour_);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, colour_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  targetWidth_ = width;
  targetHeight_ = height;
}

void GlFrameRenderer::FreeTarget() {
  if (!framebuffer_) return;
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &colour_);
  glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = colour_ = depth_ = 0;
}

}  // namespace engine
