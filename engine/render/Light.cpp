/*
 * Keeps a light listed in the RenderWorld service from its enabling to its disabling.
 */
#include "engine/render/Light.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderWorld.h"

namespace engine {

void Light::OnEnable() { Engine::Current().Get<RenderWorld>().Add(this); }

void Light::OnDisable() { Engine::Current().Get<RenderWorld>().Remove(this); }

}  // namespace engine
