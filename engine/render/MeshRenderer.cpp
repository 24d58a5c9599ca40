/*
 * Registers the renderer with the current engine's RenderWorld while it is enabled, by a plain
 * pointer that OnDisable takes out again.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderWorld.h"

namespace engine {

Color MeshRenderer::SlotColor(int slot) const {
  return slot >= 0 && slot < static_cast<int>(materials.size()) ? materials[slot].color : Color::White();
}

void MeshRenderer::OnEnable() { Engine::Current().Get<RenderWorld>().Add(this); }

void MeshRenderer::OnDisable() { Engine::Current().Get<RenderWorld>().Remove(this); }

}  // namespace engine
