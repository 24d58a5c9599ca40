/*
 * Lists the scene's settings in RenderWorld while the component is enabled, and takes them out
 * when disabled.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderWorld.h"

namespace engine {

void RenderSettings::OnEnable() { Engine::Current().Get<RenderWorld>().Add(this); }

void RenderSettings::OnDisable() { Engine::Current().Get<RenderWorld>().Remove(this); }

}  // namespace engine
