#include "engine/backend/sdl/WindowRenderer.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteShapes.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

void WindowRenderer::Draw(Engine& engine) {
  window_.BeginFrame();
  Letterbox box = window_.letterbox();
  float aspect = static_cast<float>(box.width()) / static_cast<float>(box.height());
  RenderFrame frame = FrameBuilder::Build(engine.Get<RenderWorld>(), engine.scenes().GetActiveScene(), aspect);
  scene_.Draw(frame);
  ui_.Draw(UiDrawList::Collect(), engine.Get<SpriteShapes>(), engine.input().ScreenSize(), box.height());
}

}  // namespace engine
