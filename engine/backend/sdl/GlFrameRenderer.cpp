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
    scaled_.Begin(width, height);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    mask_.Mark(hidden, screenSize, {static_cast<float>(width), static_cast<float>(height)});
    scene_.Draw(frame);
    // The window's picture is begun only now: a switch of framebuffers hands what was drawn into the one before to
    // the rasteriser at once, which for the window could show half a frame over the one still being presented.
    // The stretched scene covers the picture wholly, so only its bars need black.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    window_.BeginFrame(Color::Black());
    scaled_.StretchOver(box);
  }
  sceneDrawCalls_ = scene_.lastDrawCalls();
}

}  // namespace engine
