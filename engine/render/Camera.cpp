/*
 * Keeps a camera listed in the RenderWorld service from its enabling to its disabling.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderWorld.h"

namespace engine {

void Camera::OnEnable() { Engine::Current().Get<RenderWorld>().Add(this); }

void Camera::OnDisable() { Engine::Current().Get<RenderWorld>().Remove(this); }

}  // namespace engine
